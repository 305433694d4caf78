#pragma once
// The state of a language-dependent table that is read when it is first
// asked for rather than when the language is set: most runs of the program
// never look at it, and reading it costs more than the rest of their
// start-up. Readers may ask from any thread (searches run engines in
// parallel): the first one reads, the others wait for it.
#include "foundation/lang/VojLangStr.h"

#include <atomic>
#include <mutex>

class TLangPending
{
public:
    // Marks the table due for a read (Due) or current, then runs Then with
    // the lock held, so that no reader sees the table half loaded.
    template <class F>
    void Set(bool Due, F Then)
    {
        const std::lock_guard<std::mutex> lock(FLock);
        FDue = Due;
        Then();
    }
    void Set(bool Due)
    {
        Set(Due, [] {});
    }

    // For the language of Lang: in built-in mode (or without language) the
    // table is due; a language folder's files are read at once with
    // ReadFolder(folder), since a missing one keeps what the language
    // before left.
    template <class F>
    void SetFor(const TVojLang *Lang, F ReadFolder)
    {
        const bool builtIn = !Lang || Lang->Path().isEmpty();
        Set(builtIn, [&] {
            if (!builtIn)
                ReadFolder(Lang->LangIDPath(Lang->LangID()));
        });
    }

    // Runs Read once when the table is due; returns when it is current.
    template <class F>
    void Settle(F Read)
    {
        if (!FDue)
            return;
        const std::lock_guard<std::mutex> lock(FLock);
        if (FDue) {
            Read();
            FDue = false;
        }
    }

    bool Due() const { return FDue; }

private:
    std::atomic<bool> FDue{false};
    std::mutex FLock;
};
