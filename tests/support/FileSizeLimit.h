#pragma once
// A full or nearly full disk for the file savers, without mounting one:
// while a TFileSizeLimit lives, every write of this process past Bytes into
// a regular file fails with EFBIG, as a write on a full disk fails with
// ENOSPC (the program ignores SIGXFSZ at start, so the write fails rather
// than ending it). The old limit returns on destruction; keep the guarded
// stretch to the save under test.
#include "foundation/platform/VojSaveFile.h"

#include <sys/resource.h>

namespace fsizetest {

class TFileSizeLimit
{
public:
    explicit TFileSizeLimit(rlim_t Bytes)
    {
        IgnoreFileSizeSignal();
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limited = old_;
        limited.rlim_cur = Bytes;
        ok_ = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~TFileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old_); }
    TFileSizeLimit(const TFileSizeLimit &) = delete;
    TFileSizeLimit &operator=(const TFileSizeLimit &) = delete;
    bool Ok() const { return ok_; }

private:
    rlimit old_{};
    bool ok_ = false;
};

} // namespace fsizetest
