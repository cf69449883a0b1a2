// The editor's rules without a screen: the checks before a save, the keys
// the name and the default take, and the name a column gets.
#include "core/schema/customfields/EdicaoCampoAdicional.h"
#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

QString mensagens(const TOcorrencias& o) {
  QStringList out;
  for (const auto& m : o.getErros()) out << m.texto;
  for (const auto& m : o.getAdvertencias()) out << "aviso: " + m.texto;
  return out.join('|');
}

TEST(EdicaoCampoAdicional, ChecksGiveTheirMessagesInOrder) {
  const TLinhaCampoAdicional existente{"pessoas", "usr_abc", "Abc", "B", 50, 0, ""};
  const std::vector<TLinhaCampoAdicional> linhas{existente};
  struct Caso {
    TCampoAdicionalEditado campo;
    bool incluir;
    const char* esperado;
  };
  const Caso casos[] = {
      {{"1abc", "X", 'B', 10, 0, ""}, true, "Nome inválido. O nome não pode iniciar com um valor numérico"},
      {{"  ", "X", 'B', 10, 0, ""}, true, "Nome inválido"},
      {{"a-b", "X", 'B', 10, 0, ""}, true, "Nome inválido. O nome só pode conter letras e números"},
      {{"xyz", "X", 'M', 5, 5, ""}, true, "O tamanho do campo não pode ser menor ou igual ao decimal"},
      {{"abc", "X", 'B', 0, 0, ""}, true, "Tamanho inválido|Campo já existente nesta tabela"},
      {{"usr_ABC ", "X", 'B', 10, 0, ""}, true, "Campo já existente nesta tabela"},
      {{"valor", "X", 'M', 9, 0, ""},
       true,
       "aviso: Foi escolhido um tipo de prescisão e não foi especificado casas decimais"},
      {{"valor", " ", 'N', 0, 0, ""}, true, "Descrição inválida"},
      {{"valor", "X", 'D', 0, 0, "1; drop table pessoas"}, true, "Valor padrão inválido"},
      {{"usr_abc", "X", 'B', 40, 0, ""},
       false,
       "O tamanho e as casas decimais não podem ser menor do que cadastrados anteriormente"},
      {{"usr_abc", "Outro", 'B', 60, 0, ""}, false, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.campo.nome.toStdString());
    EXPECT_EQ(mensagens(validarCampoAdicional(c.campo, c.incluir, "pessoas", linhas,
                                              c.incluir ? nullptr : &existente)),
              QString::fromUtf8(c.esperado));
  }
}

TEST(EdicaoCampoAdicional, KeysNamesAndKinds) {
  EXPECT_FALSE(aceitaTeclaNome("", '1'));
  EXPECT_TRUE(aceitaTeclaNome("a", '1'));
  EXPECT_FALSE(aceitaTeclaNome("a", '-'));
  EXPECT_FALSE(aceitaTeclaNome(QString(26, 'a'), 'b'));
  EXPECT_TRUE(aceitaTeclaNome(QString(26, 'a'), QChar(8)));

  EXPECT_FALSE(aceitaTeclaValorPadrao('D', 0, "1", ','));
  EXPECT_TRUE(aceitaTeclaValorPadrao('M', 2, "2,5", '0'));
  EXPECT_FALSE(aceitaTeclaValorPadrao('M', 2, "2,50", '1'));
  EXPECT_TRUE(aceitaTeclaValorPadrao('M', 2, "2,50", ','));
  EXPECT_FALSE(aceitaTeclaValorPadrao('M', 2, "2", 'x'));
  EXPECT_TRUE(aceitaTeclaValorPadrao('B', 0, "", 'x'));

  EXPECT_EQ(nomeFinalCampoAdicional(" Abc "), "usr_abc");
  EXPECT_EQ(nomeFinalCampoAdicional("usr_abc"), "usr_abc");

  const THabilitacaoTipo m = habilitacaoTipo('M'), n = habilitacaoTipo('N'), c = habilitacaoTipo('C');
  EXPECT_TRUE(m.tamanho && m.decimal && m.valorPadrao && m.tamanhoMaximo == 38);
  EXPECT_FALSE(n.tamanho || n.decimal || n.valorPadrao);
  EXPECT_TRUE(!c.tamanho && !c.decimal && c.valorPadrao);
}

}  // namespace
}  // namespace kelpo::core
