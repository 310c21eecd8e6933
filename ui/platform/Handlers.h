#pragma once
// Event handlers run under the error box: an error escaping one is shown, the rest of the handler
// is abandoned and the program goes on. Catching here, at our own frame, keeps errors from
// unwinding through the toolkit's frames; Application::notify remains the last resort.

#include <QObject>

#include <functional>

void runHandler(const std::function<void()>& handler);

// Connects a signal to an event handler that runs under RunHandler.
template <typename Sender, typename Signal, typename Handler>
void connectHandler(Sender* sender, Signal signal, QObject* context, Handler handler) {
  QObject::connect(sender, signal, context, [handler = std::move(handler)] { runHandler(handler); });
}
