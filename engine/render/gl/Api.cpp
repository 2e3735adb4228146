/*
 * Fills a table of OpenGL function pointers by asking the given finder for each name. The table is
 * handed out only when every lookup succeeded, so its holder need not test those pointers before
 * calling through them.
 */
#include "engine/render/gl/Api.h"

#include <string>
#include <type_traits>

namespace engine::gl {

std::optional<Api> Api::find(FunctionFinder finder, Profile profile) {
    Api api;
    api.profile = profile;
    // The type of the member passed as `into` decides what the found address is cast to. The cast
    // checks nothing, so that member's signature must match the function named beside it.
    const auto take = [&](const char* name, auto& into) {
        into = reinterpret_cast<std::remove_reference_t<decltype(into)>>(finder(name));
        return into != nullptr;
    };
    // Desktop OpenGL 2.1 has framebuffers through an extension, under names of its own.
    const auto takeFramebuffers = [&](const std::string& name, auto& into) {
        // The plain name goes first: `glGenFramebuffers`, then on the desktop
        // `glGenFramebuffersEXT`. On any other profile a missing plain name is final. The first
        // try leaves null in `into` when it fails, and the second overwrites it.
        return take(name.c_str(), into) ||
               (profile == Profile::Desktop && take((name + "EXT").c_str(), into));
    };
    // The chain stops at the first name that isn't found, and the later ones are not looked up. A
    // function added to the table needs its own `take` here, or `find` would succeed without
    // having fetched it.
    const bool all =
        take("glGetString", api.getString) && take("glGetIntegerv", api.getIntegerv) &&
        take("glEnable", api.enable) && take("glDisable", api.disable) &&
        take("glBlendFunc", api.blendFunc) && take("glViewport", api.viewport) &&
        take("glClearColor", api.clearColor) && take("glClear", api.clear) &&
        take("glFlush", api.flush) && take("glFinish", api.finish) &&
        take("glReadPixels", api.readPixels) && take("glGenTextures", api.genTextures) &&
        take("glDeleteTextures", api.deleteTextures) && take("glBindTexture", api.bindTexture) &&
        take("glTexParameteri", api.texParameteri) && take("glTexImage2D", api.texImage2D) &&
        take("glTexSubImage2D", api.texSubImage2D) && take("glPixelStorei", api.pixelStorei) &&
        take("glGenBuffers", api.genBuffers) && take("glDeleteBuffers", api.deleteBuffers) &&
        take("glBindBuffer", api.bindBuffer) && take("glBufferData", api.bufferData) &&
        take("glCreateShader", api.createShader) && take("glShaderSource", api.shaderSource) &&
        take("glCompileShader", api.compileShader) && take("glGetShaderiv", api.getShaderiv) &&
        take("glGetShaderInfoLog", api.getShaderInfoLog) &&
        take("glDeleteShader", api.deleteShader) && take("glCreateProgram", api.createProgram) &&
        take("glAttachShader", api.attachShader) &&
        take("glBindAttribLocation", api.bindAttribLocation) &&
        take("glLinkProgram", api.linkProgram) && take("glGetProgramiv", api.getProgramiv) &&
        take("glGetProgramInfoLog", api.getProgramInfoLog) &&
        take("glDeleteProgram", api.deleteProgram) && take("glUseProgram", api.useProgram) &&
        take("glGetUniformLocation", api.getUniformLocation) &&
        take("glUniform1i", api.uniform1i) && take("glUniform1f", api.uniform1f) &&
        take("glUniform4f", api.uniform4f) &&
        take("glEnableVertexAttribArray", api.enableVertexAttribArray) &&
        take("glVertexAttribPointer", api.vertexAttribPointer) &&
        take("glDrawElements", api.drawElements) &&
        takeFramebuffers("glGenFramebuffers", api.genFramebuffers) &&
        takeFramebuffers("glDeleteFramebuffers", api.deleteFramebuffers) &&
        takeFramebuffers("glBindFramebuffer", api.bindFramebuffer) &&
        takeFramebuffers("glFramebufferTexture2D", api.framebufferTexture2D) &&
        takeFramebuffers("glCheckFramebufferStatus", api.checkFramebufferStatus);
    // A partly filled table never leaves this function; the caller learns that something was
    // missing, but not which name.
    return all ? std::optional(api) : std::nullopt;
}

} // namespace engine::gl
