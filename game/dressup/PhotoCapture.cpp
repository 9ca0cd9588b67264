#include "game/dressup/PhotoCapture.h"

#include "game/audio/KVSoundController.h"
#include "game/shell/ClipClass.h"
#include "game/shell/Kivaro.h"
#include "runtime/core/Env.h"
#include "runtime/display/Bitmap.h"
#include "runtime/render/Renderer.h"
#include "runtime/tween/Juggler.h"

namespace kv {

namespace {

constexpr int kPhotoWidth = 480;
constexpr int kPhotoHeight = 800;
constexpr std::uint32_t kOpaqueWhite = 0xFFFFFFFF;
constexpr double kFlashInSeconds = 0.3;
// Drawn at twice the size and scaled down: smooth edges at a quarter of the work of four times.
constexpr int kPhotoSupersample = 2;
// How long GL has to draw the photo before it is read back: a few frames, well before the
// flash is at its brightest, and long before the flash ends and the camera works again.
constexpr double kDevelopSeconds = 0.08;

void playSound(int id) {
    if (Kivaro::soundController) Kivaro::soundController->playSound(id);
}

// The flash fades in and out over the screen; the shell's notice shows while it runs. The
// flash is held by its own completion steps, so it ends (and the notice goes) also when the
// screen has been dropped meanwhile.
void startFlash(Kivaro* shell, const PhotoShot& shot) {
    std::weak_ptr<Kivaro> weakShell;
    if (shell) {
        shell->createSavedToGallery();
        weakShell = std::static_pointer_cast<Kivaro>(shell->shared_from_this());
    }
    auto flash = createClip("CameraEffect");
    flash->x = shot.flashAt.x;
    flash->y = shot.flashAt.y;
    flash->alpha = 0;
    flash->mouseEnabled = false;
    shot.screen->addChild(flash);
    playSound(KVSoundController::SOUND_CAMERA);
    rt::Juggler* juggler = rt::env().juggler;
    auto ended = [flash, weakShell, done = shot.flashEnded] {
        flash->removeFromParent();
        if (done) done();
        if (auto shellNow = weakShell.lock()) shellNow->removeSavedGallery();
    };
    if (!juggler) return ended();
    const double out = shot.flashOutSeconds;
    juggler->to(flash, kFlashInSeconds, {{rt::TweenProp::AutoAlpha, 1}},
                {.onComplete = [flash, juggler, out, ended] {
                    juggler->to(flash, out, {{rt::TweenProp::AutoAlpha, 0}}, {.onComplete = ended});
                }});
}

// The photo becomes the shell's and goes to its gallery.
void keepPhoto(const std::weak_ptr<Kivaro>& shell, std::shared_ptr<rt::BitmapData> photo) {
    Kivaro::photoImageData = std::move(photo);
    if (auto shellNow = shell.lock()) shellNow->saveImage();
}

// The screen is drawn into the photo's picture now, as it looks in this event; the pixels are
// read back a moment later, when GL has drawn them, so the event does not wait for the
// drawing. Without a renderer the photo stays white; without a clock it is read back at once.
void developPhoto(Kivaro* shell, const rt::DisplayObject& screen) {
    std::weak_ptr<Kivaro> weakShell;
    if (shell) weakShell = std::static_pointer_cast<Kivaro>(shell->shared_from_this());
    auto photo = std::make_shared<rt::BitmapData>(kPhotoWidth, kPhotoHeight, false, kOpaqueWhite);
    rt::Renderer* renderer = rt::env().renderer;
    if (!renderer) return keepPhoto(weakShell, std::move(photo));
    const std::uint64_t ticket = renderer->startCapture(screen, *photo, {}, kPhotoSupersample);
    auto develop = [weakShell, photo, ticket] {
        // The renderer of this moment: one that has gone since holds no picture of this ticket.
        if (rt::Renderer* now = rt::env().renderer) now->finishCapture(ticket, *photo);
        keepPhoto(weakShell, photo);
    };
    if (rt::Juggler* juggler = rt::env().juggler)
        juggler->delayedCall(kDevelopSeconds, std::move(develop));
    else
        develop();
}

}  // namespace

PhotoBuffers::PhotoBuffers() {
    if (rt::Renderer* renderer = rt::env().renderer)
        renderer->prepareCapture(kPhotoWidth, kPhotoHeight, kPhotoSupersample);
}

PhotoBuffers::~PhotoBuffers() {
    if (rt::Renderer* renderer = rt::env().renderer) renderer->letGoOfCaptureBuffers();
}

void takePhoto(Kivaro* shell, const PhotoShot& shot) {
    if (!shot.screen) return;
    startFlash(shell, shot);
    if (shot.logo) shot.logo->visible = true;
    playSound(KVSoundController::SOUND_CLICK);
    std::vector<bool> wasVisible;
    wasVisible.reserve(shot.hidden.size());
    for (const auto& piece : shot.hidden) {
        wasVisible.push_back(piece && piece->visible);
        if (piece) piece->visible = false;
    }
    developPhoto(shell, *shot.screen);
    for (std::size_t i = 0; i < shot.hidden.size(); ++i)
        if (shot.hidden[i]) shot.hidden[i]->visible = wasVisible[i];
    if (shot.logo) shot.logo->visible = false;
}

}  // namespace kv
