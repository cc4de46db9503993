/*
 * Turns a batcher's frame into OpenGL ES 2 calls. The constructor binds the vertex and index
 * buffers and sets the state that `draw` relies on later. For each frame `upload` comes first and
 * fills `sheets_`, keyed by sheet address; `draw` then looks the textures up there and issues one
 * call for each batch. Shader programs are built by `program_for` when a batch first needs them
 * and kept. All of it needs the same context to be current.
 */
#include "engine/vexel/render/renderer.h"

#include <GLES2/gl2.h>

#include <cstddef>
#include <string>

namespace engine {
namespace {

// Fixed locations that `program_for` gives to every program, so one vertex layout and one set of
// enabled arrays serve them all.
enum attribute : GLuint { PLACE, COLOR, SHADE };

// Takes pixels counted from the top left to clip space: with a width of 800, x = 400 becomes 400 *
// 2 / 800 - 1 = 0. The first byte of `shade` holds the sheet's slot, plus 8 for gray, so 10 means
// slot 2 drained of colour. The other three are filter levels from 0 to 255.
constexpr const char* VERTEX_SHADER = R"(
attribute vec4 place;
attribute vec4 color;
attribute vec4 shade;
uniform vec2 pixel_size;
varying vec2 uv;
varying lowp vec4 tint;
varying mediump float slot;
varying mediump vec4 look;
void main() {
    gl_Position = vec4(place.xy * pixel_size + vec2(-1.0, 1.0), 0.0, 1.0);
    uv = place.zw;
    tint = color;
    float gray = step(7.5, shade.x);
    slot = shade.x - 8.0 * gray;
    look = vec4(gray, shade.yzw / 255.0);
})";

// Compiled once for each number of sheets, with and without filters, so that no batch pays for what it does not use.
constexpr const char* FRAGMENT_SHADER = R"(
precision mediump float;
#ifdef GL_FRAGMENT_PRECISION_HIGH
varying highp vec2 uv;
#else
varying vec2 uv;
#endif
varying lowp vec4 tint;
varying float slot;
varying vec4 look;
uniform sampler2D sheet0, sheet1, sheet2, sheet3;
void main() {
    vec4 color;
#if SHEETS > 3
    if (slot > 2.5) color = texture2D(sheet3, uv); else
#endif
#if SHEETS > 2
    if (slot > 1.5) color = texture2D(sheet2, uv); else
#endif
#if SHEETS > 1
    if (slot > 0.5) color = texture2D(sheet1, uv); else
#endif
    color = texture2D(sheet0, uv);
    color *= tint;
#if FILTERED
    vec3 drained = mix(color.rgb, vec3(dot(color.rgb, vec3(0.2225, 0.7169, 0.0606))), look.x);
    vec3 levels = look.yzw * color.a;
    color.rgb = min(max(drained - levels.x, 0.0) + levels.y, levels.z);
#endif
    gl_FragColor = color;
})";

// Deleting only marks the shader, which lives on while the program holds it. A failed compile is
// not reported here but makes the link fail, which `is_usable` asks about.
void attach_shader(GLuint in_program, GLenum in_kind, const std::string& in_source) {
    const GLuint shader = glCreateShader(in_kind);
    const char* text = in_source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(in_program, shader);
    glDeleteShader(shader);
}

// The shared indices start at quad 0, so a batch is reached by moving the attribute pointers:
// first quad 10 begins at vertex 40. The offsets refer to the bound array buffer. `color` is
// scaled to 0..1, while `shade` stays 0..255 because the shader reads numbers from it.
void point_attributes_at(int in_first_quad) {
    const auto offset = [in_first_quad](std::size_t in_member) {
        return reinterpret_cast<const void*>(in_first_quad * 4 * sizeof(vertex) + in_member);
    };
    glVertexAttribPointer(PLACE, 4, GL_FLOAT, GL_FALSE, sizeof(vertex), offset(offsetof(vertex, x)));
    glVertexAttribPointer(COLOR, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(vertex), offset(offsetof(vertex, color)));
    glVertexAttribPointer(SHADE, 4, GL_UNSIGNED_BYTE, GL_FALSE, sizeof(vertex), offset(offsetof(vertex, shade)));
}

// GL measures the scissor from the bottom edge: in a framebuffer 600 high, an area from y = 100 to
// 150 starts at 450.
void clip_to(const rect& in_area, int in_framebuffer_height) {
    glScissor(static_cast<GLint>(in_area.x), in_framebuffer_height - static_cast<GLint>(in_area.bottom()),
              static_cast<GLsizei>(in_area.width), static_cast<GLsizei>(in_area.height));
}

void clear_to(std::uint32_t in_color) {
    const auto level = [in_color](int in_shift) { return static_cast<float>(in_color >> in_shift & 0xFF) / 255; };
    glClearColor(level(16), level(8), level(0), 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void set_enabled(GLenum in_feature, bool in_enabled) { in_enabled ? glEnable(in_feature) : glDisable(in_feature); }

} // namespace

// Fills one index buffer for all batches. The two triangles of a quad share corners 1 and 2, so
// quad 1 gives 4, 5, 6, 6, 5, 7. Indices have 16 bits, so MAX_QUADS * 4 must not pass 65536.
renderer::renderer() {
    std::vector<GLushort> indices;
    for (int quad = 0; quad < batch::MAX_QUADS; ++quad) {
        for (const int corner : {0, 1, 2, 2, 1, 3}) {
            indices.push_back(static_cast<GLushort>(quad * 4 + corner));
        }
    }
    std::array<GLuint, 2> buffers{};
    glGenBuffers(2, buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
    for (const attribute each : {PLACE, COLOR, SHADE}) {
        glEnableVertexAttribArray(each);
    }
    // Colours arrive already multiplied by alpha, so the source is added whole; scaling it by
    // alpha again would darken soft edges.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    // Rows are packed tightly. A coverage row three pixels wide has 6 bytes, and the default
    // alignment of 4 would step 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

// Builds the variant with the most sheets and with filters, which uses every branch of the
// shaders, and takes its link result as the answer.
bool renderer::is_usable() {
    GLint linked = GL_FALSE;
    glGetProgramiv(program_for(batch::MAX_SHEETS, true).name, GL_LINK_STATUS, &linked);
    return linked == GL_TRUE;
}

const renderer::program& renderer::program_for(int in_sheets, bool in_filtered) {
    // Two entries for each sheet count: 3 sheets with filters is (3 - 1) * 2 + 1 = 5. The count
    // must be from 1 to MAX_SHEETS.
    program& result = programs_[(in_sheets - 1) * 2 + in_filtered];
    if (result.name != 0) {
        return result;
    }
    result.name = glCreateProgram();
    attach_shader(result.name, GL_VERTEX_SHADER, VERTEX_SHADER);
    attach_shader(result.name, GL_FRAGMENT_SHADER,
                  "#define SHEETS " + std::to_string(in_sheets) + "\n#define FILTERED " + (in_filtered ? "1" : "0") +
                      FRAGMENT_SHADER);
    // Locations take effect only at the next link, so they are bound before it.
    glBindAttribLocation(result.name, PLACE, "place");
    glBindAttribLocation(result.name, COLOR, "color");
    glBindAttribLocation(result.name, SHADE, "shade");
    glLinkProgram(result.name);
    // Uniforms are set on the program in use. The sampler units below stay with the program, so
    // once is enough.
    glUseProgram(result.name);
    result.pixel_size = glGetUniformLocation(result.name, "pixel_size");
    for (int slot = 0; slot < in_sheets; ++slot) {
        glUniform1i(glGetUniformLocation(result.name, ("sheet" + std::to_string(slot)).c_str()), slot);
    }
    return result;
}

bool renderer::upload(const batcher& in_frame) {
    // Texture and entry go together, so a later sheet at the same address starts with no name and
    // is uploaded as new.
    std::erase_if(sheets_, [](const auto& in_entry) {
        const bool dead = in_entry.second.sheet.expired();
        if (dead) {
            glDeleteTextures(1, &in_entry.second.name);
        }
        return dead;
    });
    bool uploaded = false;
    for (const batch& each : in_frame.batches()) {
        for (int slot = 0; slot < each.sheet_count; ++slot) {
            uploaded |= upload(*each.sheets[slot]);
        }
    }
    return uploaded;
}

bool renderer::upload(pixel_sheet& in_sheet) {
    uploaded_sheet& entry = sheets_[&in_sheet];
    const bool is_new = entry.name == 0;
    if (!is_new && !in_sheet.has_changed_rows()) {
        return false;
    }
    if (is_new) {
        // The sheet must be owned by a shared_ptr; otherwise this is empty and counts as expired
        // on the next frame.
        entry.sheet = in_sheet.weak_from_this();
        glGenTextures(1, &entry.name);
    }
    glBindTexture(GL_TEXTURE_2D, entry.name);
    // The two equal bytes of a coverage pixel become luminance and alpha, so the shader reads
    // premultiplied white.
    const GLenum format = in_sheet.format() == pixel_sheet::layout::color ? GL_RGBA : GL_LUMINANCE_ALPHA;
    // Taken for a new sheet too, where the whole picture goes up, so the same rows are not sent
    // again next frame.
    const auto [first_row, end_row] = in_sheet.take_changed_rows();
    std::vector<std::uint8_t> scratch;
    const std::uint8_t* pixels = in_sheet.pixels(scratch);
    if (is_new) {
        // The default minifying filter wants mipmaps, and without them the texture would be
        // incomplete. Linear also matches the initial `smoothed`.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), in_sheet.width(), in_sheet.height(), 0, format,
                     GL_UNSIGNED_BYTE, pixels);
    } else {
        // Sends full rows only: for rows 10 to 14, four rows starting 10 * row_bytes() into the
        // pixels.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first_row, in_sheet.width(), end_row - first_row, format, GL_UNSIGNED_BYTE,
                        pixels + first_row * in_sheet.row_bytes());
    }
    return true;
}

void renderer::draw(const batcher& in_frame, int in_width, int in_height, const rect& in_viewport,
                    std::uint32_t in_color) {
    const rect whole{0, 0, static_cast<double>(in_width), static_cast<double>(in_height)};
    glViewport(0, 0, in_width, in_height);
    // Clearing obeys the scissor, which the last batch of the frame before may have left on.
    glDisable(GL_SCISSOR_TEST);
    clear_to(in_viewport == whole ? in_color : 0);
    if (in_viewport != whole) {
        glEnable(GL_SCISSOR_TEST);
        clip_to(in_viewport, in_height);
        clear_to(in_color);
    }

    const auto vertices = in_frame.vertices();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    for (const batch& each : in_frame.batches()) {
        const program& shader = program_for(each.sheet_count, each.filtered);
        glUseProgram(shader.name);
        glUniform2f(shader.pixel_size, 2.0F / static_cast<float>(in_width), -2.0F / static_cast<float>(in_height));
        for (int slot = 0; slot < each.sheet_count; ++slot) {
            // A sheet that was never uploaded would get an empty entry here, with texture name 0.
            uploaded_sheet& sheet = sheets_[each.sheets[slot]];
            glActiveTexture(GL_TEXTURE0 + slot);
            glBindTexture(GL_TEXTURE_2D, sheet.name);
            // Filtering belongs to the texture, so it is remembered for each sheet and set only
            // when a batch wants the other kind.
            if (sheet.smoothed != each.smoothed) {
                sheet.smoothed = each.smoothed;
                const GLint filter = each.smoothed ? GL_LINEAR : GL_NEAREST;
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
            }
        }
        set_enabled(GL_BLEND, each.blending);
        set_enabled(GL_SCISSOR_TEST, each.clip != whole);
        clip_to(each.clip, in_height);
        point_attributes_at(each.first_quad);
        // The null pointer is offset 0 in the bound index buffer; `point_attributes_at` has
        // already moved to the batch's vertices.
        glDrawElements(GL_TRIANGLES, each.quads * 6, GL_UNSIGNED_SHORT, nullptr);
    }
}

} // namespace engine
