/*
 * Collects triangles in two arrays and hands them to GL one batch at a time. What is added passes
 * through prepare(), which flushes when the state changes or the vertices would exceed 16-bit
 * indices; flush() then picks the program, sends only the state that differs from what GL was last
 * given, and draws in one of two upload ways. The last batch stays undrawn until a flush. All
 * batchers share one note of who set the GL state last, which beginFrame() consults before a
 * frame.
 */
#include "runtime/render/Batcher.h"

#include <algorithm>
#include <cstddef>

namespace rt::render {
namespace {

constexpr std::size_t kMaxVertices = 65535;  // 16-bit indices, as WebGL 1 guarantees
// Appended batches share a vertex buffer whose every vertex a 16-bit index reaches.
constexpr std::size_t kMostAppendedVertexBytes = (kMaxVertices + 1) * sizeof(Vertex);
// Indices are found by byte offset at the draw, so nothing bounds how far into their buffer a
// batch may lie.
constexpr std::size_t kNoLimit = ~std::size_t{0};

// The batcher that set the GL state last, of all the renderers on the context.
const Batcher* stateOwner = nullptr;

// Offsets go to the shader in 0..1, as it works on colour in 0..1.
void uploadColorMatrix(const ShaderProgram& program, const ColorMatrix& m) {
    // GLSL matrices are column-major: column k holds the factors of input channel k.
    float columns[16];
    // `m` has four rows of five, the fifth being the offset. Row 1, column 2 is read from m[7] and
    // lands in columns[9].
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            columns[col * 4 + row] = m[row * 5 + col];
    // WebGL 1 accepts only GL_FALSE for the transpose argument, which is why the loop reorders the
    // factors itself.
    glUniformMatrix4fv(program.colorMatrix(), 1, GL_FALSE, columns);
    glUniform4f(program.colorOffset(), m[4] / 255.0f, m[9] / 255.0f, m[14] / 255.0f,
                m[19] / 255.0f);
}

}  // namespace

// The shaders and the texture binding are kept by reference and must outlive the batcher, whose
// destructor still uses the binding.
Batcher::Batcher(const Shaders& shaders, TextureBinding& textures, Upload upload)
    : shaders_(shaders),
      textures_(textures),
      upload_(upload),
      vertexStream_(GL_ARRAY_BUFFER, kMostAppendedVertexBytes),
      indexStream_(GL_ELEMENT_ARRAY_BUFFER, kNoLimit) {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    // The upload below goes to whichever texture is bound, so it counts on create() leaving the
    // new one bound.
    whiteTexture_ = textures_.create();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    textures_.bindFiltered(whiteTexture_, false);
    // Room to start with for 1024 quads, at 4 vertices and 6 indices each; the append methods grow
    // it.
    vertices_.resize(4096);
    indices_.resize(6144);
    restoreState();
}

Batcher::~Batcher() {
    textures_.destroy(whiteTexture_);
    // A batcher made later at the same address has set nothing yet.
    if (stateOwner == this) stateOwner = nullptr;
}

void Batcher::beginFrame() {
    if (stateOwner != this) {
        restoreState();
        return;
    }
    textures_.forgetBinding();
}

// Sets GL and the batcher's record of it together. Where a value cannot be known, the record is
// cleared so that the next use sends it again. Triangles already gathered stay in the batch.
void Batcher::restoreState() {
    stateOwner = this;
    for (GLuint attribute : {kAttribCorner, kAttribMultiplier, kAttribOffset})
        glEnableVertexAttribArray(attribute);
    // Every picture is premultiplied.
    glEnable(GL_BLEND);
    blending_ = true;
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glActiveTexture(GL_TEXTURE0);
    textures_.forgetBinding();
    boundProgram_ = 0;
    glUseProgram(0);
    matrixUploaded_ = false;
    // Programs remember the serial of the projection they were last given, so a new number makes
    // each take it again when next used.
    ++projectionSerial_;
    vertexStream_.forgetBinding();
    indexStream_.forgetBinding();
}

bool Batcher::compatible(const BatchState& s) const {
    if (s.program != state_.program || s.matrix != state_.matrix || s.blend != state_.blend)
        return false;
    // Smoothing is compared only when both sides have a texture, since solid triangles sample no
    // picture.
    if (s.texture == 0 || state_.texture == 0) return true;
    return s.texture == state_.texture && s.smooth == state_.smooth;
}

Batcher::Paint Batcher::paintFor(const BatchState& state, std::span<const Vertex> vertices) {
    if (state.matrix) return Paint::Filtered;
    if (state.texture == 0) return Paint::Fill;
    // A picture's texels can only be scaled when no channel is offset or raised.
    for (const Vertex& v : vertices) {
        // Solid corners in a mixed batch do not count here: only picture corners decide between
        // Picture and Tinted.
        if (v.u < -0.5f) continue;
        // A multiplier of 0.5 keeps Picture, while 1.2 or any offset other than 0 needs Tinted.
        // The negated range test also sends NaN to Tinted.
        for (int c = 0; c < 4; ++c)
            if (v.offset[c] != 0 || !(v.multiplier[c] >= 0 && v.multiplier[c] <= 1))
                return Paint::Tinted;
    }
    return Paint::Picture;
}

// Called at flush time, so a change of the general setting applies to the whole batch still
// waiting.
const ShaderProgram& Batcher::paintProgram() const {
    if (generalPaint_) return shaders_.filtered;
    switch (paint_) {
        case Paint::Fill:
            return shaders_.fill;
        case Paint::Picture:
            return shaders_.picture;
        case Paint::Tinted:
            return shaders_.tinted;
        case Paint::Filtered:
            break;
    }
    return shaders_.filtered;
}

void Batcher::add(const BatchState& state, std::span<const Vertex> vertices,
                  std::span<const std::uint16_t> indices) {
    if (vertices.empty() || indices.empty()) return;
    // prepare() only clears out earlier triangles; it does not split this piece, so one call must
    // bring at most 65535 vertices.
    prepare(state, vertices.size(), paintFor(state, vertices));
    // Read after prepare(), which may have emptied the batch, and before the append raises the
    // count. With 4 vertices waiting, a quad's indices 0 1 2 0 2 3 become 4 5 6 4 6 7.
    const auto first = static_cast<std::uint16_t>(vertexCount_);
    std::copy(vertices.begin(), vertices.end(), appendVertices(vertices.size()));
    std::uint16_t* out = appendIndices(indices.size());
    for (std::uint16_t index : indices)
        *out++ = static_cast<std::uint16_t>(first + index);
}

// The pointer holds only until the next append, which may move the array. The caller must fill all
// `count` places, as they already belong to the batch.
Vertex* Batcher::appendVertices(std::size_t count) {
    const std::size_t first = vertexCount_;
    vertexCount_ += count;
    if (vertexCount_ > vertices_.size())
        vertices_.resize(std::max(vertexCount_, 2 * vertices_.size()));
    return vertices_.data() + first;
}

std::uint16_t* Batcher::appendIndices(std::size_t count) {
    const std::size_t first = indexCount_;
    indexCount_ += count;
    if (indexCount_ > indices_.size()) indices_.resize(std::max(indexCount_, 2 * indices_.size()));
    return indices_.data() + first;
}

void Batcher::prepare(const BatchState& state, std::size_t vertexCount, Paint paint) {
    // With 65533 vertices waiting, a quad would make 65537, so the batch is drawn first. An empty
    // batch is never flushed.
    if (vertexCount_ > 0 && (!compatible(state) || vertexCount_ + vertexCount > kMaxVertices))
        flush();
    if (vertexCount_ == 0) {
        state_ = state;
        paint_ = paint;
        return;
    }
    // A batch that was solid so far takes on the newcomer's texture; from then on only that
    // texture or solid triangles can join.
    if (state_.texture == 0) {
        state_.texture = state.texture;
        state_.smooth = state.smooth;
    }
    // Each paint program draws what the ones below it draw, so the batch takes the larger.
    paint_ = std::max(paint_, paint);
}

void Batcher::addMesh(const BatchState& state, std::span<const Point> positions,
                      std::span<const std::uint32_t> indices, const Matrix& m,
                      const ChannelTransform& color) {
    if (positions.empty() || indices.empty()) return;
    auto vertex = [&](Point local) {
        Point p = m.apply(local);
        return Vertex{p.x, p.y, kSolidU, 0, color.multiplier, color.offset};
    };
    if (positions.size() > kMaxVertices) {
        // Too many corners for 16-bit indices: one triangle at a time.
        static constexpr std::uint16_t kTriangle[3] = {0, 1, 2};
        // One or two indices left over at the end make no triangle and are dropped. Corners shared
        // between triangles are written once per triangle here.
        for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
            Vertex corners[3] = {vertex(positions[indices[t]]), vertex(positions[indices[t + 1]]),
                                 vertex(positions[indices[t + 2]])};
            add(state, corners, kTriangle);
        }
        return;
    }
    // No vertices are passed because all of them are solid, so the state alone settles the paint.
    prepare(state, positions.size(), paintFor(state, {}));
    // Written in place: a shower adds a few corners at a time, hundreds of times a frame.
    const std::size_t firstVertex = vertexCount_;
    Vertex* out = appendVertices(positions.size());
    for (Point p : positions)
        *out++ = vertex(p);
    // Each index must be below the number of positions; none is checked.
    std::uint16_t* index = appendIndices(indices.size());
    for (std::uint32_t i : indices)
        *index++ = static_cast<std::uint16_t>(firstVertex + i);
}

void Batcher::addQuad(const BatchState& state, const std::array<Vertex, 4>& corners) {
    // Two triangles that share the diagonal from corner 0 to corner 2, so the corners must come in
    // order around the quad.
    static constexpr std::uint16_t kQuad[6] = {0, 1, 2, 0, 2, 3};
    add(state, corners, kQuad);
}

void Batcher::useProgram(const ShaderProgram& program) {
    if (boundProgram_ != program.id()) {
        glUseProgram(program.id());
        boundProgram_ = program.id();
    }
    // glUniform calls act on the current program, so this has to follow glUseProgram. The serial
    // is kept on the program, so switching back and forth does not send the same projection again.
    if (program.projectionSerial != projectionSerial_) {
        glUniform4f(program.projection(), projection_[0], projection_[1], projection_[2],
                    projection_[3]);
        program.projectionSerial = projectionSerial_;
    }
}

void Batcher::pointAttributes() {
    struct Layout {
        GLuint attribute;
        GLint size;
        std::size_t offset;
    };
    // The first attribute takes four floats starting at x, so position and texture coordinates
    // travel together as x, y, u, v.
    static constexpr Layout kLayout[] = {{kAttribCorner, 4, offsetof(Vertex, x)},
                                         {kAttribMultiplier, 4, offsetof(Vertex, multiplier)},
                                         {kAttribOffset, 4, offsetof(Vertex, offset)}};
    for (const Layout& l : kLayout)
        glVertexAttribPointer(l.attribute, l.size, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(l.offset));
}

void Batcher::flush() {
    if (vertexCount_ == 0) return;
    const ShaderProgram& program = state_.program ? *state_.program : paintProgram();
    useProgram(program);
    // GL gives location -1 for a uniform that a program lacks. A batch without a matrix can still
    // reach a program that has one, under general paint for instance, and then gets the identity.
    if (program.colorMatrix() >= 0) {
        if (!matrixUploaded_ || uploadedMatrix_ != state_.matrix) {
            uploadColorMatrix(program, state_.matrix ? *state_.matrix : kIdentityColorMatrix);
            uploadedMatrix_ = state_.matrix;
            matrixUploaded_ = true;
        }
    }
    if (state_.texture)
        textures_.bindFiltered(state_.texture, state_.smooth);
    else
        textures_.bind(whiteTexture_);
    if (state_.blend != blending_) {
        blending_ = state_.blend;
        if (blending_)
            glEnable(GL_BLEND);
        else
            glDisable(GL_BLEND);
    }
    if (upload_ == Upload::Appended)
        drawAppended();
    else
        drawFromOwnBuffers();
    ++drawCalls_;
    // Only the counts go back to zero; the arrays keep their size, and prepare() overwrites the
    // old state when the next piece arrives.
    vertexCount_ = 0;
    indexCount_ = 0;
}

void Batcher::drawFromOwnBuffers() {
    vertexStream_.write(vertices_.data(), vertexCount_ * sizeof(Vertex));
    // glVertexAttribPointer records the buffer bound at the time of the call, so the layout is set
    // after the write.
    pointAttributes();
    indexStream_.write(indices_.data(), indexCount_ * sizeof(std::uint16_t));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount_), GL_UNSIGNED_SHORT, nullptr);
}

void Batcher::drawAppended() {
    const StreamBuffer::Placed vertices =
        vertexStream_.append(vertices_.data(), vertexCount_ * sizeof(Vertex));
    // While the same buffer stays bound, the layout set earlier still holds and the calls are
    // saved.
    if (vertices.rebound) pointAttributes();
    // The indices count from the batch's first vertex in the shared buffer.
    if (const auto first = static_cast<std::uint16_t>(vertices.offset / sizeof(Vertex)))
        for (std::size_t i = 0; i < indexCount_; ++i)
            indices_[i] = static_cast<std::uint16_t>(indices_[i] + first);
    // A vertex takes 48 bytes, so a batch placed at byte 4800 starts at vertex 100 and its indices
    // 0 1 2 have become 100 101 102. They are changed in place, before this copy, and flush()
    // discards them after the draw.
    const StreamBuffer::Placed indices =
        indexStream_.append(indices_.data(), indexCount_ * sizeof(std::uint16_t));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount_), GL_UNSIGNED_SHORT,
                   reinterpret_cast<const void*>(indices.offset));
}

void Batcher::setUpload(Upload upload) {
    // The waiting batch still goes out in the old way, so this comes before the switch.
    flush();
    upload_ = upload;
    vertexStream_.forgetBinding();
    indexStream_.forgetBinding();
}

void Batcher::setProjection(int width, int height, bool flipY) {
    // Waiting vertices are in pixels of the old target and must be drawn under its projection.
    flush();
    const float sy = 2.0f / static_cast<float>(height);
    // Two scales, then two offsets. For a width of 480, x = 0 maps to -1 and x = 480 to 1; with
    // `flipY`, y = 0 maps to 1, the top of the window. Both sizes must be above zero.
    const std::array<float, 4> projection{2.0f / static_cast<float>(width), flipY ? -sy : sy, -1.0f,
                                          flipY ? 1.0f : -1.0f};
    // The programs keep what they were given: a frame that starts on the display as the last
    // one ended sends them nothing.
    if (projection == projection_) return;
    projection_ = projection;
    ++projectionSerial_;
}

std::array<Vertex, 4> quadVertices(const Matrix& m, const Rect& r, float u0, float v0, float u1,
                                   float v1, const ChannelTransform& color) {
    auto corner = [&](float x, float y, float u, float v) {
        Point p = m.apply({x, y});
        return Vertex{p.x, p.y, u, v, color.multiplier, color.offset};
    };
    // Top left, top right, bottom right, bottom left: the order around the edge that addQuad()
    // relies on.
    return {corner(r.x, r.y, u0, v0), corner(r.right(), r.y, u1, v0),
            corner(r.right(), r.bottom(), u1, v1), corner(r.x, r.bottom(), u0, v1)};
}

}  // namespace rt::render
