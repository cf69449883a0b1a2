// Rows of the user-defined columns' table as the dictionary takes them: the
// column each row declares, the rows that cannot give valid DDL, and the
// copy on the history table.
#include "core/dictionary/Database.h"
#include "core/schema/customfields/CamposAdicionais.h"
#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>

namespace kelpo::core {
namespace {

TEST(CamposAdicionais, EachRowGivesItsColumnOrIsRefused) {
  struct Caso {
    TLinhaCampoAdicional linha;
    const char* motivo;  // empty: declared
    TTipo tipo;
    int tamanho, precisao;
    const char* valorDefault;
  };
  const Caso casos[] = {
      {{"pessoas", "usr_x", "X", "M", 9, 2, "1,5"}, "", tcDecimal, 9, 2, "1.5"},
      {{"pessoas", "USR_Nome", "X", "B", 40, 0, "a'b"}, "", tcVarchar, 40, 0, "a'b"},
      {{"pessoas", "usr_obs", "X", "C", 0, 0, ""}, "", tcText, 0, 0, ""},
      {{"pessoas", "usr_qtd", "X", "D", 0, 0, " 12 "}, "", tcInt, 0, 0, "12"},
      {{"pessoas", "usr_dia", "X", "N", 0, 0, "trunc( sysdate )"}, "", tcDate, 0, 0, "trunc( sysdate )"},
      {{"pessoas", "usr_v", "X", "B", 0, 0, ""}, "tamanho inválido", tcChar, 0, 0, ""},
      {{"pessoas", "x", "X", "B", 5, 0, ""}, "nome inválido", tcChar, 0, 0, ""},
      {{"pessoas", "usr_", "X", "B", 5, 0, ""}, "nome inválido", tcChar, 0, 0, ""},
      {{"pessoas", "usr_a; drop table pessoas", "X", "B", 5, 0, ""}, "nome inválido", tcChar, 0, 0, ""},
      {{"pessoas", "usr_a", "X", "Z", 5, 0, ""}, "tipo desconhecido", tcChar, 0, 0, ""},
      {{"pessoas", "usr_a", "X", "F", 0, 0, ""}, "tipo desconhecido", tcChar, 0, 0, ""},
      {{"pessoas", "usr_a", "X", "M", 0, 0, ""}, "tamanho ou casas decimais inválidos", tcChar, 0, 0, ""},
      {{"pessoas", "usr_a", "X", "D", 0, 0, "1; drop table pessoas"},
       "valor padrão inválido",
       tcChar,
       0,
       0,
       ""},
      {{"pessoas", "usr_a", "X", "N", 0, 0, "now()); drop table x; --"},
       "valor padrão inválido",
       tcChar,
       0,
       0,
       ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.linha.nome.toStdString());
    QString motivo;
    auto campo = criarCampoAdicional(c.linha, &motivo);
    EXPECT_EQ(motivo, QString::fromUtf8(c.motivo));
    if (!campo) continue;
    EXPECT_EQ((*campo)->getNome(), c.linha.nome.toLower());
    EXPECT_EQ((*campo)->getTipo(), c.tipo);
    EXPECT_EQ((*campo)->getTamanho(), c.tamanho);
    EXPECT_EQ((*campo)->getPrecisao(), c.precisao);
    EXPECT_EQ((*campo)->getDefault(), QString::fromUtf8(c.valorDefault));
    EXPECT_TRUE((*campo)->isNull());
  }
}

TEST(CamposAdicionais, ColumnsJoinTheirTableAndItsHistoryCopyAndBadRowsAreReported) {
  TDatabase db;
  auto tabela = [&db](const char* nome) {
    auto t = std::make_unique<TTabela>(nome, nome);
    t->enableLog(false);
    return db.addTabela(std::move(t));
  };
  TTabela* pessoas = tabela("pessoas");
  pessoas->addCampo(std::make_unique<TCampo>("nome", "Nome", tcVarchar, 70, tcNull));
  TTabela* hist = tabela("hist_pessoas");
  TTabela* cargos = tabela("cargos");

  const QStringList avisos =
      adicionarCamposAdicionais(db, {{"pessoas", "usr_x", "Extra", "M", 9, 2, "1,5"},
                                     {"tabela_que_nao_existe", "usr_y", "Y", "B", 5, 0, ""},
                                     {"cargos", "usr_z", "Z", "B", 10, 0, ""},
                                     {"pessoas", "usr_ruim", "R", "B", 0, 0, ""},
                                     {"pessoas", "NOME", "N", "B", 5, 0, ""},
                                     {"pessoas", "usr_x", "Outra vez", "B", 5, 0, ""}});

  ASSERT_EQ(pessoas->getCamposAdicionais().size(), 1u);
  EXPECT_EQ(pessoas->getCampo("usr_x")->getDefault(), "1.5");
  ASSERT_NE(hist->getCampo("usr_x"), nullptr);
  EXPECT_EQ(hist->getCamposAdicionais().size(), 1u);
  EXPECT_EQ(hist->getCampo("usr_x")->getTipo(), tcDecimal);
  EXPECT_NE(cargos->getCampo("usr_z"), nullptr);  // no history table declared: the table alone
  ASSERT_EQ(avisos.size(), 3);
  EXPECT_EQ(avisos.at(0), "Campo adicional \"usr_ruim\" da tabela \"pessoas\" ignorado: tamanho inválido.");
  EXPECT_TRUE(avisos.at(1).contains("nome inválido"));
  EXPECT_TRUE(avisos.at(2).contains("coluna já existente"));
}

}  // namespace
}  // namespace kelpo::core
