#include "platform/rtl/UserSettings.h"

#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

using namespace kelpo::rtl;

TEST(UserSettings, RegistryKeysBecomeGroups) {
  QTemporaryDir dir;
  const QString path = dir.filePath("Kelpo.ini");
  {
    UserSettings s(path);
    EXPECT_FALSE(s.OpenKey(u"\\Software\\Marvi\\Kelpo\\FP", false));  // nothing there yet
    ASSERT_TRUE(s.OpenKey(u"\\Software\\Marvi\\Kelpo\\FP", true));
    s.WriteString(u"UltimoUsuario", u"ana"_qs);
    s.WriteInteger(u"Largura", 800);
    s.WriteBool(u"Maximizado", true);
    EXPECT_EQ(s.CurrentPath(), "FP");
    ASSERT_TRUE(s.OpenKey(u"Grades", true));  // relative to FP
    s.WriteString(u"Colunas", u"a;b"_qs);
    EXPECT_EQ(s.CurrentPath(), "FP/Grades");
    s.CloseKey();
    ASSERT_TRUE(s.OpenKey(u"Software\\Marvi\\Kelpo\\PTE", true));
    s.WriteString(u"Pasta", u"C:\\dados"_qs);
  }
  UserSettings s(path);
  ASSERT_TRUE(s.OpenKey(u"\\Software\\Marvi\\Kelpo\\FP", false));
  EXPECT_EQ(s.ReadString(u"UltimoUsuario"), "ana");
  EXPECT_EQ(s.ReadInteger(u"Largura"), 800);
  EXPECT_TRUE(s.ReadBool(u"Maximizado"));
  EXPECT_EQ(s.ReadInteger(u"Missing", -1), -1);
  EXPECT_EQ(s.ReadString(u"Grades\\Colunas"), "");  // value names are not paths
  EXPECT_TRUE(s.KeyExists(u"Grades"));
  EXPECT_EQ(s.GetValueNames(), (QStringList{"Largura", "Maximizado", "UltimoUsuario"}));
  EXPECT_TRUE(s.DeleteValue(u"Largura"));
  EXPECT_FALSE(s.ValueExists(u"Largura"));
  EXPECT_FALSE(s.DeleteValue(u"Largura"));
  s.CloseKey();
  EXPECT_TRUE(s.KeyExists(u"\\Software\\Marvi\\Kelpo\\PTE"));
  EXPECT_TRUE(s.DeleteKey(u"\\Software\\Marvi\\Kelpo\\PTE"));
  EXPECT_FALSE(s.KeyExists(u"\\Software\\Marvi\\Kelpo\\PTE"));
}
