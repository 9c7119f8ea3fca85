/*
 * Passes each static call to the current engine's render service, so no screen state is kept here;
 * the sizes are cut down to whole pixels.
 */
#include "engine/render/Screen.h"

#include "engine/render/RenderService.h"

namespace eng {
namespace {
RenderService& Service() { return Engine::Get().GetService<RenderService>(); }
} // namespace

int Screen::width() { return static_cast<int>(Service().screenSize().x); }
int Screen::height() { return static_cast<int>(Service().screenSize().y); }
void Screen::SetResolution(int width, int height) { Service().SetResolution(width, height); }
bool Screen::fullScreen() { return Service().fullScreen(); }
void Screen::SetFullScreen(bool on) { Service().SetFullScreen(on); }

} // namespace eng
