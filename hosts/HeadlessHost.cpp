#include "hosts/HeadlessHost.h"

#include "hosts/ScriptRecords.h"
#include "platform/headless/HeadlessGL.h"
#include "runtime/render/GL.h"
#include "runtime/render/Renderer.h"

namespace rt {

namespace {

// Photos stay in memory unless a gallery folder is given.
std::unique_ptr<platform::HeadlessServices> makeServices(const HostSettings& settings) {
    if (settings.galleryFolder.empty()) return std::make_unique<platform::HeadlessServices>();
    return std::make_unique<platform::HeadlessServices>(settings.galleryFolder, "kivaro");
}

}  // namespace

HeadlessHost::HeadlessHost(const HostSettings& settings)
    : services_(makeServices(settings)), core_(std::make_unique<AppCore>(settings, *services_)) {}

HeadlessHost::~HeadlessHost() {
    core_->setRenderer(nullptr);
    core_.reset();
    renderer_.reset();
    gl_.reset();
}

bool HeadlessHost::start(const AppDefinition& app, std::string& error, int artScale) {
    const HostSettings& settings = core_->settings();
    const bool sized = settings.windowWidth > 0 && settings.windowHeight > 0;
    const int width = sized ? settings.windowWidth : 480;
    const int height = sized ? settings.windowHeight : 800;
    if (artScale == 0) artScale = Renderer::atlasScaleFor(width, height);
    if (!core_->loadAssets(artScale, error)) return false;
    try {
        gl_ = std::make_unique<platform::HeadlessGL>(width, height);
        renderer_ = std::make_unique<Renderer>(width, height);
        core_->setRenderer(renderer_.get());
    } catch (const std::exception&) {
        // Without GL the app still runs; it just cannot draw pictures of itself.
        renderer_.reset();
        gl_.reset();
    }
    core_->start(app);
    return true;
}

void HeadlessHost::stepFrames(int frames) {
    const double seconds = 1.0 / frameRate();
    for (int i = 0; i < frames && !exitRequested(); ++i) {
        // The clock is set to the frame's own time rather than summed, so that it never drifts:
        // frame 120 at 30 frames a second is 4000 ms exactly.
        services_->advanceMs(1000.0 * (core_->frame() + 1) / frameRate() - services_->nowMs());
        core_->tickFrame();
        core_->advanceClock(seconds);
        if (core_->settings().drawEveryFrame) drawFrame();
    }
}

void HeadlessHost::drawFrame() {
    if (!gl_) return;
    glBindFramebuffer(GL_FRAMEBUFFER, gl_->framebuffer());
    renderer_->render(core_->stage());
    // The frame is whole when GL has drawn it, as a window's is when it is shown.
    glFinish();
}

void HeadlessHost::backKey() {
    core_->stage().keyDown(KeyCode::Back);
}

void HeadlessHost::activate() {
    core_->stage().activate();
}

void HeadlessHost::deactivate() {
    core_->stage().deactivate();
}

std::vector<std::uint8_t> HeadlessHost::screenPixels() {
    if (!gl_) throw std::runtime_error("no GL context could be made");
    glBindFramebuffer(GL_FRAMEBUFFER, gl_->framebuffer());
    renderer_->render(core_->stage());
    std::vector<std::uint8_t> pixels = gl_->readPixels();
    // The framebuffer holds premultiplied colour; image files want it straight.
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
        unsigned a = pixels[i + 3];
        if (a == 0 || a == 255) continue;
        for (int c = 0; c < 3; ++c)
            pixels[i + c] =
                static_cast<std::uint8_t>(std::min(255u, (pixels[i + c] * 255u + a / 2) / a));
    }
    return pixels;
}

void HeadlessHost::resizeDrawable(int width, int height) {
    if (!gl_) return;
    gl_->resize(width, height);
    renderer_->setDrawableSize(width, height);
}

bool HeadlessHost::screenshot(const std::string& file, std::string& error) {
    std::vector<std::uint8_t> pixels;
    try {
        pixels = screenPixels();
    } catch (const std::exception& e) {
        error = std::string("no picture: ") + e.what();
        return false;
    }
    return writePicture(file, gl_->width(), gl_->height(), pixels, error);
}

nlohmann::json HeadlessHost::snapshot() const {
    return appSnapshot(*core_, services_->nowMs());
}

bool HeadlessHost::dump(const std::string& file, std::string& error) {
    return writeDump(file, snapshot(), error);
}

}  // namespace rt
