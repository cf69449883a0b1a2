#include "platform/rtl/EditMask.h"

#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>

using namespace kelpo::rtl;

TEST(EditMask, ShowsAndStripsValues) {
  struct Case {
    const char* mask;
    const char* value;    // as stored
    const char* display;  // as a masked edit shows it
  };
  const Case cases[] = {
      {"000\\.000\\.000\\-00;0;_", "12345678901", "123.456.789-01"},
      {"000\\.000\\.000\\-00;0;_", "1234", "123.4__.___-__"},
      {"!99/99/0000;1;_", "01/02/2024", "01/02/2024"},
      {"!99/99/0000;1;_", "  /  /    ", "__/__/____"},
      {"9999;0;_", "12", "12__"},
      {"(99) 99999-9999;0;_", "11987654321", "(11) 98765-4321"},
      {"00\\.999\\.999;0; ", "01002003", "01.002.003"},
      {"00\\.000\\.000\\/0000\\-00;0;_", "12345678000195", "12.345.678/0001-95"},
      {"!90:00;1;_", "08:30", "08:30"},
      {">LL-000;1;_", "AB-123", "AB-123"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mask);
    EditMask m(QString::fromUtf8(c.mask));
    QString display = QString::fromUtf8(c.display);
    EXPECT_EQ(m.display(QString::fromUtf8(c.value)), display);
    QString stored = QString::fromUtf8(c.value);
    stored.resize(m.savesLiterals() ? m.length() : m.strip(display).size(), u' ');
    EXPECT_EQ(m.strip(display), stored);
  }
}

TEST(EditMask, FormatMaskTextLeavesEmptyPositionsBlank) {
  EXPECT_EQ(FormatMaskText(u"000\\.000\\.000\\-00;0;_", u"12345678901"), "123.456.789-01");
  EXPECT_EQ(FormatMaskText(u"9999\\-9999;0;_", u"3333444"), "3333-444 ");
  EXPECT_EQ(FormatMaskText(u"00\\.000\\-000;0;_", u"01310100"), "01.310-100");
  // '!' puts the missing optional positions first
  EXPECT_EQ(FormatMaskText(u"!999\\.999;0;_", u"1234"), "  1.234");
  EXPECT_EQ(FormatMaskText(u"999\\.999;0;_", u"1234"), "123.4  ");
}

TEST(EditMask, CaseConversionApplies) {
  EXPECT_EQ(EditMask(u">LL<ll;1;_").display(u"abCD"), "ABcd");
  EXPECT_EQ(EditMask(u">L<>l;1;_").display(u"ab"), "Ab");
}

TEST(EditMask, FillsTheMask) {
  struct Case {
    const char* mask;
    const char* text;
    bool complete;
  };
  const Case cases[] = {
      {"000\\.000\\.000\\-00;0;_", "123.456.789-01", true},
      {"000\\.000\\.000\\-00;0;_", "123.456.789-0_", false},  // a required digit missing
      {"000\\.000\\.000\\-00;0;_", "123.456.789-0a", false},
      {"000\\.000\\.000\\-00;0;_", "123-456.789-01", false},  // literal out of place
      {"9999;0;_", "12__", true},                             // optional digits may stay blank
      {"9999;0;_", "12a_", false},
      {"!99/99/0000;1;_", "__/__/____", false},
      {"!99/99/0000;1;_", " 1/02/2024", true},
      {"LLL;0;_", "ab1", false},
      {"AAA;0;_", "ab1", true},
      {"CC;0;_", "#!", true},
      {"###;0;_", "+1-", true},
      {"00;0;_", "1", false},  // shorter text leaves a required position empty
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.mask) + " " + c.text);
    EXPECT_EQ(EditMask(QString::fromUtf8(c.mask)).isComplete(QString::fromUtf8(c.text)), c.complete);
  }
}

TEST(EditMask, TellsWhatEachPositionTakes) {
  // One character per shown position: which ones a user may type there.
  // '.' literal (never), 'd' digit, 'l' letter, 'x' letter or digit, '*' anything.
  struct Case {
    const char* mask;
    const char* takes;
  };
  const Case cases[] = {
      {"000\\.000\\.000\\-00;0;_", "ddd.ddd.ddd.dd"},
      {"!99/99/0000;1;_", "dd.dd.dddd"},
      {"(99) 99999-9999;0;_", ".dd..ddddd.dddd"},
      {">LL-aa<cC;1;_", "ll.xx**"},
  };
  const char16_t probes[] = {u'7', u'a', u'Z', u'#', u'.'};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mask);
    EditMask m(QString::fromUtf8(c.mask));
    const QString takes = QString::fromUtf8(c.takes);
    ASSERT_EQ(m.length(), takes.size());
    for (int i = 0; i < m.length(); ++i) {
      SCOPED_TRACE(i);
      const QChar kind = takes[i];
      EXPECT_EQ(m.isEditable(i), kind != u'.');
      for (char16_t probe : probes) {
        const QChar ch(probe);
        const bool expected = kind == u'*' || (kind == u'd' && ch.isDigit()) ||
                              (kind == u'l' && ch.isLetter()) || (kind == u'x' && ch.isLetterOrNumber());
        EXPECT_EQ(m.accepts(i, ch), expected) << QString(ch).toStdString();
      }
    }
  }
  EditMask digits(u"90;0;_");
  EXPECT_TRUE(digits.accepts(0, u' ')) << "an optional position may stay empty";
  EXPECT_FALSE(digits.accepts(1, u' '));
  EXPECT_TRUE(EditMask(u"#;0;_").accepts(0, u'-'));
  EXPECT_FALSE(digits.isEditable(-1));
  EXPECT_FALSE(digits.isEditable(2));
  EXPECT_FALSE(digits.accepts(2, u'1'));
}
