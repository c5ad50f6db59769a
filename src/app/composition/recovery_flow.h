#pragma once
// The offer of what an ended run left unsaved, at start: its collection and its changed design,
// read from the recovery files (media/recovery/recovery.h). Every question it asks is here.

#include "media/recovery/recovery.h"

namespace tessilo {

class DesignWindows;
class KeepFlow;
struct Services;
struct Workspace;

// Offers each collection an ended run left unsaved, newest first, until one is restored (its
// designs then count as unsaved, and this run's recovery file takes it over); one declined, or
// with nothing in it to restore, is discarded. The same for a changed design an ended run left
// unkept: restored, it opens in the Design View (through `keeping`) still marked changed; one of
// another game than the one in use is not offered now (its file stays for a start in its game).
void OfferRecovery(Workspace& ws, Services& services, RecoveryFile& recovery, KeepFlow& keeping,
                   DesignWindows& windows);

// The design the recovery file keeps beside the collection: the design shown while it is
// changed, nothing otherwise.
RecoveryFile::DesignSource UnkeptDesignOf(Workspace& ws);

}  // namespace tessilo
