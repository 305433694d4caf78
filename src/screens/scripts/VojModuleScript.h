#pragma once
// A module's own script: the main form's script modules and the record
// browser's analysis modules run one program of a module folder and show its
// page. One run at a time per runner; a second start while one runs is
// ignored, and a program that does not load runs nothing.
#include <QString>

#include <functional>
#include <memory>

class TVojProg;
class TVojSoft;

// The program Name (without ".prg") in the folder of Module under the
// language's program folder; the user's installed copy replaces the
// delivered one of the same name. Empty when neither exists.
QString ModuleScriptFile(int LangID, int Module, const QString &Name);

class TModuleScriptRun
{
public:
    // Caption, output file and page of a finished run; Page is the error
    // report as HTML when the run failed, and empty when the program wrote
    // nothing (the owner then has no page to show).
    using TShowPage = std::function<void(const QString &Caption, const QString &FileName, const QString &Page)>;

    TModuleScriptRun();
    ~TModuleScriptRun();

    // Loads ProgFile and runs it on Soft with its page written to
    // TempFolder + OutName + ".htm"; the end of the run calls Show. False
    // when a run is going on or the file does not load.
    bool Start(TVojSoft *Soft, const QString &Caption, const QString &ProgFile, const QString &OutName, TShowPage Show);
    bool Running() const;
    TVojProg &Prog() { return *FProg; }

private:
    void Finished();

    std::unique_ptr<TVojProg> FProg;
    QString FCaption, FFileName;
    TShowPage FShow;
};
