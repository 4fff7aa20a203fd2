/*
 * Checks two separate parts of the runtime: text conversion to and from code pages 1252 and 850,
 * and the message box recorder that answers in place of a user.
 */
#include "rtCodePage.h"
#include "rtMsgBox.h"

#include <gtest/gtest.h>

using namespace rt;

TEST(CodePage, RoundTripsAndReplacement)
{
    const QString text = QStringLiteral("Año € «ç» ü");
    EXPECT_EQ(fromCp1252(toCp1252(text)), text);
    EXPECT_EQ(toCp1252(QStringLiteral("ñ")), QByteArray("\xF1"));
    // A character the page has no byte for becomes a question mark, so the text keeps its length.
    EXPECT_EQ(toCp1252(QStringLiteral("Ω")), QByteArray("?"));
    EXPECT_EQ(toCp850(QStringLiteral("ñÑ")), QByteArray("\xA4\xA5"));
    EXPECT_EQ(fromCp850(QByteArray("\x82")), QStringLiteral("é"));
    EXPECT_EQ(toCp850(QStringLiteral("€")), QByteArray("?"));
}

TEST(CodePage, EveryByteComesBackUnchanged)
{
    QByteArray all(256, Qt::Uninitialized);
    for (int b = 0; b < 256; ++b)
        all[b] = static_cast<char>(b);
    EXPECT_EQ(toCp1252(fromCp1252(all)), all);
    EXPECT_EQ(toCp850(fromCp850(all)), all);
    EXPECT_EQ(fromCp1252(all).size(), 256);
    // Code page 1252 assigns no character to these five bytes; they come through as the control
    // characters of the same number, or the 256 bytes above could not round-trip.
    EXPECT_EQ(fromCp1252(QByteArray("\x81\x8D\x8F\x90\x9D")), QString::fromUtf16(u"\u0081\u008D\u008F\u0090\u009D"));
    EXPECT_EQ(fromCp850(QByteArray("\xD5\xFF")), QString::fromUtf16(u"\u0131\u00A0"));
}

TEST(MsgBox, RecorderKeepsBoxesAndAnswersFromScript)
{
    ScopedMsgBoxRecorder boxes;
    setApplicationTitle("Orvanda");
    boxes->answer(vbCancel);
    EXPECT_EQ(MsgBox("¿Reintentar?", vbRetryCancel + vbExclamation, "Conectar"), vbCancel);
    EXPECT_EQ(MsgBox("Hecho"), vbOK);
    // The one scripted answer is spent, so the box gives its default button, here the second of
    // Yes and No.
    EXPECT_EQ(MsgBox("¿Seguir?", vbYesNo + vbQuestion + vbDefaultButton2), vbNo);
    ASSERT_EQ(boxes->calls().size(), 3u);
    EXPECT_EQ(boxes->calls()[0].icon(), vbExclamation);
    EXPECT_EQ(boxes->calls()[0].buttons(), vbRetryCancel);
    EXPECT_EQ(boxes->titles(), (QStringList{"Conectar", "Orvanda", "Orvanda"}));
}
