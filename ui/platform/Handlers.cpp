#include "ui/platform/Handlers.h"

#include "ui/platform/Application.h"

void RunHandler(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    Application::ShowException(error);
  } catch (...) {
    Application::ShowException(QString());
  }
}
