// Every text a chart takes (its caption, axis captions and inscripts, user tick texts, text items,
// long texts, text labels) may be malformed UTF-8: it draws as the same text with each malformed
// sequence replaced by U+FFFD, and never reads past its end.
#include <gtest/gtest.h>

#include <string>

#include "RecordingHost.h"
#include "chart/ChartProbe.h"
#include "zevo/interaction/TextLabel.h"
#include "zevo/interaction/Vexplot.h"
#include "zevo/persistence/Utf8.h"

namespace zevo {
namespace {

// Malformed pieces: a lone continuation byte, Latin-1, a truncated sequence, an overlong form, a
// surrogate, a value above U+10FFFF; and at the very end a sequence cut off.
const std::string kBad = "a\x80 \xE4rger \xE2\x82 \xC0\xAF \xED\xA0\x80 \xF4\x90\x80\x80 \xCE\xA9\xE2\x82";

// The texts of one chart; `fix` maps each before it is handed over.
void Describe(TVexplot& chart, std::string (*fix)(std::string_view)) {
  chart.SetAutoRedraw(false);
  chart.SetBounds(0, 0, 420, 260);
  chart.SetMarginLeft(70);
  chart.SetMarginBottom(60);
  chart.SetMarginTop(40);
  chart.SetCaption(fix("Chart " + kBad));
  chart.Scale1X().SetCaption(fix("x " + kBad));
  chart.Scale1X().SetScaleInscript(fix("& \xB5s"));
  chart.Scale1Y().SetLabelType(TFigType::ftUserText);
  chart.Scale1Y().SetUserTickText(fix("\xFF|" + kBad + "|\xC3|ok"));
  chart.Text(60, 20, fix("\xFF\xFE"), 10, 1);  // inline
  chart.Text(150, 45, fix(kBad), 9, 1);         // long
  chart.TextOffset(0.5, 0.5, 5, -5, fix("\xE2\x82\xAC\xE2"), 8);
  chart.SetLongText(7, fix(kBad + "\n" + kBad));
  chart.TextLong(150, 110, 7, 8, 1);
  chart.TextLabel(1)->SetCaption(fix(kBad));
  chart.TextLabel(1)->SetMode(TTxtLblMode::tlBox);
  chart.TextLabel(1)->SetPosX(200);
  chart.TextLabel(1)->SetPosY(180);
  chart.TextLabel(1)->SetAttachToData(TTxtLblAttachMode::tlamNone);
  chart.TextLabel(1)->SetVisible(true);
  chart.SetAutoRedraw(true);
}

std::string AsGiven(std::string_view text) { return std::string(text); }

TEST(MalformedText, DrawsAsReplacementCharactersEverywhere) {
  TRecordingHost host;
  TVexplot given, repaired;
  Show(given, host);
  Show(repaired, host);
  Describe(given, AsGiven);
  Describe(repaired, ValidUtf8);
  given.Paint();
  repaired.Paint();
  EXPECT_EQ(given.ChartBitmap().Pixels(), repaired.ChartBitmap().Pixels());
  // The texts are really there: a chart without them looks different.
  TVexplot plain;
  Show(plain, host);
  plain.SetBounds(0, 0, 420, 260);
  plain.SetMarginLeft(70);
  plain.SetMarginBottom(60);
  plain.SetMarginTop(40);
  plain.Paint();
  EXPECT_NE(given.ChartBitmap().Pixels(), plain.ChartBitmap().Pixels());
}

}  // namespace
}  // namespace zevo
