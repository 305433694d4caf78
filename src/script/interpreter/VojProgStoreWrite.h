#pragma once
// The one question of a run before it writes lasting data: a birth record,
// a dictionary row or a settings file. The first such write of a run asks
// the user through the platform's confirmation; the answer holds for the
// rest of the run. Writes only change memory without it.
class TVojProg;

// True when the run may write; asks at the run's first write.
bool ProgMayWriteStore(TVojProg &Prog);
