/*
 * Turns whatever a handler throws into an error display; non-standard exceptions carry no text.
 */
#include "ui/platform/Handlers.h"

#include "ui/platform/Application.h"

void runHandler(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    Application::showException(error);
  } catch (...) {
    Application::showException(QString());
  }
}
