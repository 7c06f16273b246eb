/*
 * Runs the registered preview views on a generated data folder and reports each result. Static
 * registrars fill the list behind PreviewViews before main starts; main then checks the arguments,
 * creates the output folder, the GL context and the off-screen target, and calls the wanted views
 * in list order. The exit status is 2 for bad arguments, 1 for a missing context or a failed view,
 * and 0 otherwise.
 */
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/Platform.h"
#include "tools/preview/Preview.h"

std::vector<PreviewViewEntry>& PreviewViews() {
  // Built on first call, because registrars in other source files may run before this file's own
  // statics would be ready.
  static std::vector<PreviewViewEntry> views;
  return views;
}

PreviewViewRegistrar::PreviewViewRegistrar(const char* name, PreviewViewFn render) {
  PreviewViews().push_back({name, render});
}

namespace {

// The pictures are drawn off screen, so the hidden window's size does not limit them.
constexpr int k_TargetSize = 2048;

// Leaves the new framebuffer bound, which is how the views come to draw into it. It needs a
// current GL context.
bool MakeTarget() {
  GLuint fbo = 0, colour = 0, depth = 0;
  glGenFramebuffersEXT(1, &fbo);
  glBindFramebufferEXT(GL_FRAMEBUFFER_EXT, fbo);
  glGenRenderbuffersEXT(1, &colour);
  glBindRenderbufferEXT(GL_RENDERBUFFER_EXT, colour);
  glRenderbufferStorageEXT(GL_RENDERBUFFER_EXT, GL_RGBA8, k_TargetSize, k_TargetSize);
  glFramebufferRenderbufferEXT(GL_FRAMEBUFFER_EXT, GL_COLOR_ATTACHMENT0_EXT, GL_RENDERBUFFER_EXT, colour);
  glGenRenderbuffersEXT(1, &depth);
  glBindRenderbufferEXT(GL_RENDERBUFFER_EXT, depth);
  glRenderbufferStorageEXT(GL_RENDERBUFFER_EXT, GL_DEPTH_COMPONENT24, k_TargetSize, k_TargetSize);
  glFramebufferRenderbufferEXT(GL_FRAMEBUFFER_EXT, GL_DEPTH_ATTACHMENT_EXT, GL_RENDERBUFFER_EXT, depth);
  return glCheckFramebufferStatusEXT(GL_FRAMEBUFFER_EXT) == GL_FRAMEBUFFER_COMPLETE_EXT;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: velocade_preview BASE_FOLDER OUT_FOLDER [VIEW...]\nviews:");
    for (const PreviewViewEntry& v : PreviewViews()) std::fprintf(stderr, " %s", v.name);
    std::fprintf(stderr, "\n");
    return 2;
  }
  // Names are checked before any work starts, so a mistyped view stops the run with nothing
  // written.
  for (int i = 3; i < argc; ++i) {
    bool known = false;
    for (const PreviewViewEntry& v : PreviewViews()) known = known || std::strcmp(argv[i], v.name) == 0;
    if (!known) {
      std::fprintf(stderr, "velocade_preview: no view named %s\n", argv[i]);
      return 2;
    }
  }
  const PreviewContext context{argv[1], argv[2]};
  std::error_code error;
  // With the error_code argument a failure does not throw, and a folder that already exists is no
  // error.
  std::filesystem::create_directories(context.output, error);
  if (!PlatformCreateTestGlContext(64, 64) || !MakeTarget()) {
    std::fprintf(stderr, "velocade_preview: no GL context (is DISPLAY set?)\n");
    return 1;
  }
  int failures = 0;
  for (const PreviewViewEntry& v : PreviewViews()) {
    bool wanted = argc == 3;
    for (int i = 3; i < argc; ++i) wanted = wanted || std::strcmp(argv[i], v.name) == 0;
    if (!wanted) continue;
    const bool ok = v.render(context);
    std::printf("%s: %s\n", v.name, ok ? "written" : "FAILED");
    failures += ok ? 0 : 1;
  }
  PlatformDestroyTestGlContext();
  return failures ? 1 : 0;
}
