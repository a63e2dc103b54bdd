#include "framework/Messages.h"

#include <QDebug>

namespace {

MessageHandler& CurrentHandler()
{
    static MessageHandler handler;
    return handler;
}

} // namespace

void ShowMessage(const QString& text)
{
    if (const MessageHandler& handler = CurrentHandler())
        handler(text);
    else
        qWarning().noquote() << text;
}

MessageHandler SetMessageHandler(MessageHandler handler)
{
    return std::exchange(CurrentHandler(), std::move(handler));
}
