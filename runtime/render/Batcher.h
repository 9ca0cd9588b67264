#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "runtime/geom/Geometry.h"
#include "runtime/render/ColorState.h"
#include "runtime/render/GL.h"
#include "runtime/render/ShaderProgram.h"
#include "runtime/render/Shaders.h"
#include "runtime/render/StreamBuffer.h"
#include "runtime/render/TextureBinding.h"

namespace rt::render {

// One corner of a triangle, in target pixels. `u` below -0.5 marks a solid-colour vertex.
struct Vertex {
    float x, y, u, v;
    std::array<float, 4> multiplier;
    std::array<float, 4> offset;
};

constexpr float kSolidU = -1.0f;

// What a run of triangles needs from GL. Texture 0 means solid colour only, which joins a
// batch of any texture. A null program paints: the batcher picks the paint program that the
// batch's triangles need (see Shaders).
struct BatchState {
    const ShaderProgram* program = nullptr;
    GLuint texture = 0;
    bool smooth = true;
    std::optional<ColorMatrix> matrix;
    // Off for opaque pictures, whose pixels replace what lies under them.
    bool blend = true;
};

// Gathers triangles that share a state and draws each run with one call, written into vertex
// and index buffers that are kept from frame to frame. It also owns the few pieces of GL state the
// runtime changes, so it can skip the calls that would change nothing.
class Batcher {
  public:
    // How a batch reaches GL: into a buffer of its own, the vertex layout pointed at it for each
    // draw, or after the batches before it in buffers that stay bound with the layout pointed at
    // them once (see StreamBuffer).
    enum class Upload { OwnBuffers, Appended };
    // Own buffers where GL is on the machine (llvmpipe waits when a buffer it still reads is
    // written), appended in a browser, whose WebGL makes every call cost; the build picks the
    // file that says which (BatchUploadOwnBuffers.cpp or BatchUploadAppended.cpp).
    static Upload defaultUpload();

    Batcher(const Shaders& shaders, TextureBinding& textures, Upload upload = defaultUpload());
    ~Batcher();
    Batcher(const Batcher&) = delete;
    Batcher& operator=(const Batcher&) = delete;

    // Adds triangles; `indices` count from the first of `vertices`. Flushes first when the
    // state differs from the batch's or the batch is full.
    void add(const BatchState& state, std::span<const Vertex> vertices,
             std::span<const std::uint16_t> indices);
    void addQuad(const BatchState& state, const std::array<Vertex, 4>& corners);
    // Adds solid triangles given in some object's space, mapped to target pixels by
    // `toTarget`, every vertex with the colour `color`.
    void addMesh(const BatchState& state, std::span<const Point> positions,
                 std::span<const std::uint32_t> indices, const Matrix& toTarget,
                 const ChannelTransform& color);
    void flush();

    // Flushes, then maps target pixels of a `width` x `height` target to clip space; `flipY`
    // for the window, whose rows GL counts from the bottom.
    void setProjection(int width, int height, bool flipY);
    // Makes `program` current (uniforms may then be set on it).
    void useProgram(const ShaderProgram& program);
    // Binds the buffers and sets the vertex layout and blending again, after code outside
    // the renderer may have changed GL state.
    void restoreState();
    // Before a frame: sets the state again only when another renderer has drawn on the GL
    // context since this one last did; the bound texture is forgotten in any case, as a
    // host's framebuffer made anew binds its own. Nothing else outside the renderers changes
    // the state they set, so a frame of a web page makes no WebGL call for it.
    void beginFrame();

    int drawCalls() const { return drawCalls_; }
    void resetDrawCalls() { drawCalls_ = 0; }

    // With `general` every painted batch goes through the program that does everything (the
    // colour matrix included), whatever it holds: the reference the fitted programs are
    // measured and compared against.
    void setGeneralPaint(bool general) { generalPaint_ = general; }
    // Flushes, then sends the later batches to GL in `upload`'s way.
    void setUpload(Upload upload);

  private:
    // The paint programs from the least to the most they do.
    enum class Paint { Fill, Picture, Tinted, Filtered };
    static Paint paintFor(const BatchState& state, std::span<const Vertex> vertices);
    const ShaderProgram& paintProgram() const;

    bool compatible(const BatchState& state) const;
    // Flushes when needed so that `vertexCount` more vertices in `state` fit the batch.
    void prepare(const BatchState& state, std::size_t vertexCount, Paint paint);
    // Room for `count` more at the end of the batch, growing it when needed.
    Vertex* appendVertices(std::size_t count);
    std::uint16_t* appendIndices(std::size_t count);
    // Points the vertex attributes at the vertex buffer bound now.
    void pointAttributes();
    // Writes the batch into its buffers and draws it, in the batcher's way.
    void drawFromOwnBuffers();
    void drawAppended();

    const Shaders& shaders_;
    TextureBinding& textures_;
    // Room for the batch, kept from batch to batch: the batch is the first vertexCount_ and
    // indexCount_ of them, so that adding a piece writes each of its corners once.
    std::vector<Vertex> vertices_;
    std::vector<std::uint16_t> indices_;
    std::size_t vertexCount_ = 0;
    std::size_t indexCount_ = 0;
    BatchState state_;
    Paint paint_ = Paint::Fill;
    bool generalPaint_ = false;
    Upload upload_;
    StreamBuffer vertexStream_;
    StreamBuffer indexStream_;
    GLuint whiteTexture_ = 0;
    GLuint boundProgram_ = 0;
    bool blending_ = true;
    std::array<float, 4> projection_{1, 1, 0, 0};
    unsigned projectionSerial_ = 1;
    std::optional<ColorMatrix> uploadedMatrix_;
    bool matrixUploaded_ = false;
    int drawCalls_ = 0;
};

}  // namespace rt::render

namespace rt::render {

// The four corners of `local` (a rectangle of the object's own space) through `toTarget`,
// with texture coordinates from (u0, v0) at the top left to (u1, v1) at the bottom right.
std::array<Vertex, 4> quadVertices(const Matrix& toTarget, const Rect& local, float u0, float v0,
                                   float u1, float v1, const ChannelTransform& color);

}  // namespace rt::render
