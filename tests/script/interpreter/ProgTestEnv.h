#pragma once
// The modules and one core object (without databases) shared by the
// interpreter's tests, and a fixture that gives each test a fresh program
// object on it, with helpers to load a program in the text form and run it.
#include "core/soft/VojSoft.h"
#include "script/interpreter/VojProg.h"
#include "script/interpreter/VojProgPlatform.h"
#include "script/interpreter/VojProgRegistry.h"

#include <QString>
#include <QTemporaryDir>
#include <QStringList>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

// Records what a run asks of the user interface.
class TRecordingPlatform : public TProgPlatform
{
public:
    void ShowMessage(const QString &Text) override { Messages << Text; }
    bool Confirm(const QString &Text) override
    {
        Confirms << Text;
        return ConfirmAnswer;
    }
    void ProcessEvents() override { ++Pumps; }
    void HideBusy() override { ++BusyHidden; }
    void ShowBusy() override { ++BusyShown; }

    QStringList Messages, Confirms;
    bool ConfirmAnswer = false;
    int Pumps = 0;
    int BusyHidden = 0;
    int BusyShown = 0;
};

class ProgTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    static TVojSoft &Soft();
    // The current record's solar birth and sex, its chart computed again.
    static void SetBirth(int Y, int M, int D, int H, int Mi, int Sex = 1);
    // Loads Text (the indented form) and runs it without an output file.
    void Run(const QString &Text);
    QVariant Eval(const QString &Expr) { return prog->ProgParse(Expr); }
    QVariant Var(const QString &Name);
    bool HasVar(const QString &Name);
    // A fresh empty folder for files of this test.
    QString TempDir();

    std::unique_ptr<TVojProg> prog;
    TRecordingPlatform platform;
    // The registry's chains are process-wide: whatever a test registers or
    // removes there is put back for the tests after it.
    std::optional<TProgChain<TProgResolver>> savedResolvers;
    std::optional<TProgChain<TProgSetter>> savedSetters;
    int endEvents = 0;
    std::unique_ptr<QTemporaryDir> tempDir;
};
