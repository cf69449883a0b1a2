#include "core/dictionary/DictionaryError.h"
#include "core/dictionary/Tabela.h"

#include <gtest/gtest.h>

#include <functional>

namespace kelpo::core {
namespace {

std::unique_ptr<TCampo> campo(const char* nome, TTipo tipo, TNulo nulo = tcNull,
                              const TCampoExtras& extras = {}) {
  return std::make_unique<TCampo>(QString::fromUtf8(nome), QStringLiteral("d"), tipo, nulo, QString(),
                                  extras);
}

QString mensagem(const std::function<void()>& f) {
  try {
    f();
  } catch (const EDictionaryError& e) {
    return e.Message();
  }
  return {};
}

TEST(TCampo, ConstructorsSettleNullKindAndSize) {
  TCampo ts("dataAlteracao", "d", tcTimeStamp, tcNotNull, "NOW");
  EXPECT_TRUE(ts.isNull());
  EXPECT_EQ(ts.getTamanho(), 6);
  EXPECT_EQ(TCampo("t", "d", tcTimeStamp, 0, tcNotNull).getTamanho(), 0);
  EXPECT_EQ(TCampo("id", "d", tcAutoInt, tcNull).getNulo(), tcNotNull);
  EXPECT_EQ(TCampo("id", "d", tcAutoLongInt, tcNull).getNulo(), tcNotNull);
  TCampo quatro("valor", "Valor", "Valor pago", tcDecimal, 15, 4, tcNotNull, "0.0000");
  EXPECT_EQ(quatro.getTitulo(), "Valor");
  EXPECT_EQ(quatro.getDescricao(), "Valor pago");
  EXPECT_EQ(quatro.getPrecisao(), 4);
  EXPECT_EQ(quatro.getNome(true), "valor");
}

TEST(TCampo, CloneKeepsTheColumnButDropsPickListTitleAndIdentifier) {
  TCampo origem("Status", "Titulo", "Situação", tcChar, 1, 0, tcNotNull, "A",
                {"putStatus", "chk_funcoes_status", "pai", tcAtributo});
  origem.SetIdentificador(true);
  const auto copia = origem.clone();
  EXPECT_EQ(copia->getNome(), "Status");
  EXPECT_EQ(copia->getDescricao(), "Situação");
  EXPECT_EQ(copia->getTamanho(), 1);
  EXPECT_EQ(copia->getNulo(), tcNotNull);
  EXPECT_EQ(copia->getDefault(), "A");
  EXPECT_TRUE(copia->listPutProcedure().isEmpty());
  EXPECT_TRUE(copia->getNameCheck().isEmpty());
  EXPECT_TRUE(copia->getTitulo().isEmpty());
  EXPECT_TRUE(copia->getNameCampoPai().isEmpty());
  EXPECT_EQ(copia->getTipoElemento(), tcElemento);
  EXPECT_FALSE(copia->IsIdentificador());
}

TEST(TTabela, NameLimitsHoldAtTheirBounds) {
  TTabela t("Limites", "d");
  EXPECT_EQ(t.getNome(), "limites");
  const QString chk30 = QStringLiteral("chk_").leftJustified(30, 'x');
  EXPECT_NO_THROW(t.addCampo(campo("a", tcChar, tcNull, {"putSimNao", chk30})));
  EXPECT_EQ(mensagem([&] {
              t.addCampo(campo("B", tcChar, tcNull, {"putSimNao", chk30 + "x"}));
            }),
            "Nome check superior ao limite de 30: limites->b");

  EXPECT_NO_THROW(t.setTriggerLog(QString(20, 'l')));
  EXPECT_EQ(mensagem([&] { t.setTriggerLog(QString(21, 'l')); }),
            "Nome da trigger de log para tabela limites é inválido");
  EXPECT_FALSE(mensagem([&] { t.setTriggerLog({}); }).isEmpty());
  EXPECT_EQ(t.getTriggerLog(), QString(20, 'l'));

  EXPECT_NO_THROW(t.setCustomSequenceName("  " + QString(27, 's') + " "));
  EXPECT_EQ(t.getCustomSequenceName(), QString(27, 's'));
  t.setCustomSequenceName("   ");
  EXPECT_EQ(t.getCustomSequenceName(), QString(27, 's'));
  EXPECT_EQ(mensagem([&] { t.setCustomSequenceName(QString(28, 's')); }),
            "Tabela: limites. O tamanho máximo para o nome customizado da sequence não pode ultrapassar 27 "
            "posições.");
}

TEST(TTabela, OneAutoIncrementColumnBecomesTheKey) {
  TTabela t("t", "d");
  t.addCampo(campo("codigo", tcChar));
  t.setPrimaryKey(QStringList{"codigo"});
  TCampo* id = t.addCampo(campo("ID", tcAutoInt));
  ASSERT_EQ(t.getPrimaryKey().size(), 1u);
  EXPECT_EQ(t.getPrimaryKey().front(), id);
  EXPECT_EQ(t.getIncrementalField(), id);
  EXPECT_EQ(mensagem([&] { t.addCampo(campo("outro", tcAutoLongInt)); }),
            "A tabela só pode possuir um campo auto-incremento.");

  // A historical copy keeps the column as a plain integer, still incremental.
  TTabela hist("hist_t", "d");
  TCampo* copia = hist.addCampo(id->clone(), false, true);
  EXPECT_EQ(copia->getTipo(), tcInt);
  EXPECT_EQ(hist.getIncrementalField(), copia);
  EXPECT_TRUE(hist.getPrimaryKey().empty());
  EXPECT_EQ(mensagem([&] { hist.addCampo(campo("x", tcAutoInt), false, true); }),
            "A tabela só pode possuir um campo auto-incremento.");
}

TEST(TTabela, PrimaryKeyIncludingAutoTakesOnlyTcAutoInt) {
  TTabela t("t", "d");
  t.addCampo(campo("a", tcInt));
  t.addCampo(campo("n", tcAutoLongInt));
  t.setPrimaryKey(QStringList{});
  EXPECT_TRUE(t.getPrimaryKey(true).empty());
}

TEST(TTabela, LooksColumnsUpIgnoringCaseAndReportsMissingOnes) {
  TTabela t("pessoas", "d");
  t.addCampo(campo("id", tcAutoInt));
  t.addCampo(campo("cpf", tcVarchar), true);
  EXPECT_EQ(t.getCampo("ID"), t.getCampo("id"));
  EXPECT_EQ(t.getCampoAdicional("CPF"), t.getCampo("cpf"));
  EXPECT_EQ(t.getCampo("nada"), nullptr);
  EXPECT_EQ(mensagem([&] {
              t.addIndex({"cpf", "Nome"}, "x");
            }),
            "Campo \"Nome\" inexistente na tabela \"pessoas\".");

  TTabela outra("outra", "d");
  outra.addCampo(campo("idPessoa", tcInt));
  EXPECT_EQ(mensagem([&] {
              outra.addForeignKey({"idPessoa"}, &t, {"id", "cpf"}, tfRestrict, tfRestrict, true);
            }),
            "O número de campos de referência deve ser igual ao número de campos referenciados.");
  EXPECT_EQ(
      mensagem([&] { outra.addForeignKey({"idPessoa"}, &t, {"codigo"}, tfRestrict, tfRestrict, true); }),
      "Campo \"codigo\" inexistente na tabela \"pessoas\".");
  outra.addForeignKey({"IDPESSOA"}, &t, {"Id"}, tfCascade, tfRestrict, true);
  ASSERT_EQ(outra.getForeignKeys().size(), 1u);
  // Names are kept as the columns declare them.
  EXPECT_EQ(outra.getForeignKeys()[0].Campos, QStringList{"idPessoa"});
  EXPECT_EQ(outra.getForeignKeys()[0].Referencia.Campos, QStringList{"id"});
  EXPECT_EQ(outra.getForeignKeys()[0].onDelete, tfCascade);
}

TEST(TTabela, AdditionalColumnsAreRemovedByLowerCaseName) {
  TTabela t("t", "d");
  t.addCampo(campo("id", tcAutoInt));
  t.addCampo(campo("Extra1", tcInt), true);
  t.addCampo(campo("Extra2", tcInt), true);
  t.deleteCampoAdicional("EXTRA1");
  EXPECT_EQ(t.getCampos().size(), 3u);
  t.deleteCampoAdicional("extra1");
  EXPECT_EQ(t.getCampos().size(), 2u);
  ASSERT_EQ(t.getCamposAdicionais().size(), 1u);
  t.deleteUltimoCampoAdicional();
  EXPECT_EQ(t.getCampos().size(), 1u);
  EXPECT_TRUE(t.getCamposAdicionais().empty());
}

TEST(TTabela, LogSwitchAndIndexName) {
  TTabela t("t", "d");
  t.setTriggerLog("t_log");
  EXPECT_TRUE(t.temTriggerLog());
  t.enableLog(false);
  EXPECT_FALSE(t.temTriggerLog());
  EXPECT_EQ(t.getTriggerLog(), "t_log");
  EXPECT_EQ((TIndex{{}, false, "pessoas_cpf", false}).getNome(), "IDX_PESSOAS_CPF");
}

}  // namespace
}  // namespace kelpo::core
