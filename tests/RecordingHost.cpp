/*
 * Appends each request to its record, then passes presents and invalidations on to the headless
 * host; cursor changes and messages are only recorded and are not passed on.
 */
#include "RecordingHost.h"

namespace zevo {

void TRecordingHost::Present(const TCustomControl& control, const TRect& rect) {
  FPresented.push_back({&control, rect});
  THeadlessHost::Present(control, rect);
}

void TRecordingHost::Invalidate(TCustomControl& control) {
  ++FInvalidationCount;
  THeadlessHost::Invalidate(control);
}

void TRecordingHost::SetCursor(TCustomControl& control, TCursor cursor) { FCursorChanges.push_back({&control, cursor}); }

void TRecordingHost::ShowMessage(const std::string& text) { FMessages.push_back(text); }

void TRecordingHost::ClearRecords() {
  FPresented.clear();
  FInvalidationCount = 0;
  FCursorChanges.clear();
  FMessages.clear();
}

}  // namespace zevo
