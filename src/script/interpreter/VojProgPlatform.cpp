#include "script/interpreter/VojProgPlatform.h"

#include <QCoreApplication>
#include <QDebug>

namespace {

class TFallbackPlatform : public TProgPlatform
{
public:
    void ShowMessage(const QString &Text) override { qInfo().noquote() << Text; }
    bool Confirm(const QString &) override { return false; }
    void ProcessEvents() override
    {
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
    }
};

TFallbackPlatform Fallback;
TProgPlatform *Active = nullptr;

} // namespace

TProgPlatform &TProgPlatform::Current()
{
    return Active ? *Active : Fallback;
}

void TProgPlatform::Set(TProgPlatform *Platform)
{
    Active = Platform;
}
