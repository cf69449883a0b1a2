#include "platform/crypto/Digest.h"
#include "platform/crypto/PasswordHash.h"

#include <gtest/gtest.h>

#include <QList>

using namespace kelpo::crypto;

namespace {

TEST(PasswordHashTest, RightPasswordPassesWrongFailsAndSaltDiffers) {
  const QString first = HashPassword("SENHA123");
  const QString second = HashPassword("SENHA123");
  EXPECT_TRUE(first.startsWith("pbkdf2-sha256$600000$")) << first.toStdString();
  EXPECT_NE(first, second);
  EXPECT_TRUE(VerifyPassword("SENHA123", first));
  EXPECT_TRUE(VerifyPassword("SENHA123", second));
  EXPECT_FALSE(VerifyPassword("SENHA124", first));
  EXPECT_FALSE(VerifyPassword("senha123", first));

  const QString quick = HashPassword("ÁGUA", 1000);
  EXPECT_TRUE(quick.startsWith("pbkdf2-sha256$1000$"));
  EXPECT_TRUE(VerifyPassword("ÁGUA", quick));
}

TEST(PasswordHashTest, StoredFormUsesItsOwnParameters) {
  // PBKDF2-HMAC-SHA256("password", "salt", 1 iteration), the published test vector.
  const QString vector =
      "pbkdf2-sha256$1$" + QString::fromLatin1(QByteArray("salt").toBase64()) + '$' +
      QString::fromLatin1(
          QByteArray::fromHex("120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b").toBase64());
  EXPECT_TRUE(IsPasswordHash(vector));
  EXPECT_TRUE(VerifyPassword("password", vector));
  EXPECT_FALSE(VerifyPassword("Password", vector));

  for (const char* stored :
       {"", "SENHA123", "pbkdf2-sha256$0$c2FsdA==$AAAA", "pbkdf2-sha256$99999999$c2FsdA==$AAAA",
        "pbkdf2-sha256$x$c2FsdA==$AAAA", "pbkdf2-sha1$1$c2FsdA==$AAAA", "pbkdf2-sha256$1$$AAAA"}) {
    SCOPED_TRACE(stored);
    EXPECT_FALSE(IsPasswordHash(stored));
    EXPECT_FALSE(VerifyPassword("SENHA123", stored));
  }
}

TEST(DigestTest, HashesBase64AndRandom) {
  EXPECT_EQ(Sha1("abc").toHex(), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(Sha256("abc").toHex(), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");

  const QByteArray data(100, 'A');
  const QByteArray wrapped = Base64Encode(data, Base64Lines::Wrap76);
  const QList<QByteArray> lines = wrapped.split('\n');
  ASSERT_EQ(lines.size(), 2);
  EXPECT_EQ(lines[0], Base64Encode(data).left(76) + '\r');
  EXPECT_EQ(Base64Encode(QByteArray(57, 'A'), Base64Lines::Wrap76).size(),
            76);  // exactly one full line, no break
  EXPECT_FALSE(Base64Encode(data).contains('\n'));
  EXPECT_EQ(Base64Decode(wrapped), data);

  EXPECT_EQ(RandomBytes(32).size(), 32);
  EXPECT_NE(RandomBytes(32), RandomBytes(32));
  EXPECT_TRUE(ConstantTimeEquals("abc", "abc"));
  EXPECT_FALSE(ConstantTimeEquals("abc", "abd"));
  EXPECT_FALSE(ConstantTimeEquals("abc", "abcd"));
}

}  // namespace
