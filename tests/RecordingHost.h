#pragma once
// The headless host with a record of what controls ask of it, for tests: each present with its
// rectangle, the invalidations, the cursor changes and the messages.
#include <string>
#include <vector>

#include "zevo/host/HeadlessHost.h"

namespace zevo {

class TRecordingHost : public THeadlessHost {
 public:
  struct TPresentRecord {
    const TCustomControl* Control = nullptr;
    TRect Rect;
  };
  struct TCursorRecord {
    const TCustomControl* Control = nullptr;
    TCursor Cursor = crDefault;
  };

  void Present(const TCustomControl& control, const TRect& rect) override;
  void Invalidate(TCustomControl& control) override;
  void SetCursor(TCustomControl& control, TCursor cursor) override;
  void ShowMessage(const std::string& text) override;

  const std::vector<TPresentRecord>& Presented() const { return FPresented; }
  // Invalidations asked for, counted per call (also while one was already pending).
  int InvalidationCount() const { return FInvalidationCount; }
  const std::vector<TCursorRecord>& CursorChanges() const { return FCursorChanges; }
  const std::vector<std::string>& Messages() const { return FMessages; }

  // Forgets the recorded presents, invalidation count, cursor changes and messages (not the screens,
  // the pending paints or the capture).
  void ClearRecords();

 private:
  std::vector<TPresentRecord> FPresented;
  int FInvalidationCount = 0;
  std::vector<TCursorRecord> FCursorChanges;
  std::vector<std::string> FMessages;
};

}  // namespace zevo
