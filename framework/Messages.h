#pragma once

#include <QString>

#include <functional>

// The framework's standard messages (a file that can't be read or written)
// go through one handler: the main window shows them in a message box, tests
// record them. Without a handler they go to the log.
using MessageHandler = std::function<void(const QString& text)>;

void ShowMessage(const QString& text);
// Returns the handler it replaces.
MessageHandler SetMessageHandler(MessageHandler handler);
