#include "core/base/Constantes.h"
#include "core/base/InterfaceProgramas.h"
#include "core/base/uExceptions.h"

#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>

using namespace kelpo::core;

TEST(Exceptions, OriginalMessageComesFromTheCause) {
  const EKelpoException plain(QStringLiteral("falhou"));
  EXPECT_EQ(plain.Message(), u"falhou");
  EXPECT_TRUE(plain.OriginalMessage().isEmpty());

  const kelpo::rtl::EConvertError cause(QStringLiteral("'x' não é um número"));
  try {
    throw EConnectionException(QStringLiteral("Não foi possível conectar"), &cause);
  } catch (const EKelpoException& e) {
    EXPECT_EQ(e.Message(), u"Não foi possível conectar");
    EXPECT_EQ(e.OriginalMessage(), u"'x' não é um número");
  }
  // the family sits under the platform's root
  EXPECT_THROW(throw EProcessoInvalido(QStringLiteral("x")), kelpo::rtl::Exception);
}

TEST(Constantes, MoneyMaskStartsWithTheCurrencySymbol) {
  EXPECT_EQ(MASK_REMUNERACAO(), u"R$ ###,###,##0.00##");
}

TEST(InterfaceProgramas, ModuleTableKeepsItsOrder) {
  const auto& m = MODULOS();
  EXPECT_EQ(m.front().codigo, u"GPE");
  EXPECT_EQ(m[4].nome, u"Ponto eletrônico");
  EXPECT_EQ(m.back().codigo, MODULO_GERAL);
  EXPECT_EQ(m.back().nome, u"Cadastros básicos");
}
