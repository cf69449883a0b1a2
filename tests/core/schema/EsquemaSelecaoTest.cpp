// The recruitment tables as the program's first start creates them: their
// figures, the keys processes get late, the candidate's portal password,
// defaults and the rules of requisitions and stages.
#include "EsquemaModuloTeste.h"
#include "fixtures/QStringPrinter.h"
#include "platform/crypto/PasswordHash.h"

namespace kelpo::core {
namespace {

class EsquemaSelecao : public test::EsquemaModuloTeste {
 protected:
  void SetUp() override { iniciar(); }
};

TEST_F(EsquemaSelecao, TheModulesTablesAndTheLateKeysOfProcessesAreCreated) {
  // The load tables of candidates are filed under the group after its own.
  const QStringList tabelas = tabelasDoModulo(QStringLiteral("SEL")).mid(0, 32);
  ASSERT_EQ(tabelas.size(), 32);
  EXPECT_EQ(tabelas.last(), "sel_bloqueio_candidatos");
  const Figuras banco = noBanco(tabelas);
  EXPECT_EQ(banco.tabelas, 32);
  EXPECT_EQ(banco.colunas, 280);
  EXPECT_EQ(banco.fks, 76);
  EXPECT_EQ(banco.fks, noDicionario(tabelas).fks);
  QStringList fks;
  for (const TForeignKey& fk :
       dicionarioPublicado()->getTabela(QStringLiteral("sel_processos"))->getForeignKeys())
    fks << fk.Campos.join(',');
  EXPECT_EQ(
      fks.join(','),
      "idPessoaResponsavel,idRequisicao,codTabelaConceito,codEmailAprovado,codEmailReqResp,"
      "codEmailNaoSelecionado,codEmailAvisoPortal,idEtapaLimitePortal,idEmpresaSelecao,idModeloProcesso");
  EXPECT_EQ(
      texto("select attname from pg_attribute where attrelid = 'cs_quadroposicoes'::regclass and attnum > "
            "0 and not attisdropped order by attnum desc limit 1"),
      "idprocessoselecao");
  for (const char* t : {"cand_curriculo", "cand_fotos"})
    EXPECT_EQ(texto(QStringLiteral("select count(*) from pg_constraint where contype = 'p' and conrelid = "
                                   "'%1'::regclass")
                        .arg(QLatin1String(t))),
              "0")
        << t;
}

TEST_F(EsquemaSelecao, ThePortalPasswordHoldsItsHashAndReachesTheAuditLogOnlyAsChanged) {
  semObrigatorias({"candidatos"});
  c().Execute("insert into candidatos (id, nome) values (1, 'Ana')");
  // The audit trail is created switched off.
  c().Execute("alter table candidatos enable trigger user");
  const QString hash = crypto::HashPassword(QStringLiteral("segredo do portal"), 1000);
  c().Execute(QStringLiteral("update candidatos set portal_senha = '%1'").arg(hash));
  EXPECT_TRUE(crypto::VerifyPassword(QStringLiteral("segredo do portal"),
                                     texto("select portal_senha from candidatos")));
  EXPECT_EQ(
      texto("select string_agg(coalesce(d.valorantigo, '-') || '>' || d.valornovo, ',') from log_detalhes "
            "d join log_ocorrencias o on o.id = d.idlog where o.tabela = 'candidatos' and d.campo = "
            "'portal_senha'"),
      "->(alterado)");
}

TEST_F(EsquemaSelecao, RequisitionsStagesAndEnrolmentsKeepTheirRulesAndDefaults) {
  soltar({"sel_requisicoes", "sel_requisicoes_emails", "sel_processos", "sel_proc_etapas",
          "sel_proc_etapas_candidatos", "cand_processos"});
  c().Execute("insert into sel_requisicoes (id) values (1), (2)");
  EXPECT_EQ(texto("select status || disponivelportal from sel_requisicoes where id = 1"), "N0");
  // A requisition's recipients go with it; a process keeps it.
  c().Execute("insert into sel_requisicoes_emails (id, idrequisicao) values (1, 1)");
  ASSERT_EQ(recusa("delete from sel_requisicoes where id = 1"), "");
  EXPECT_EQ(texto("select count(*) from sel_requisicoes_emails"), "0");
  c().Execute("insert into sel_processos (id, idrequisicao) values (1, 2)");
  EXPECT_EQ(recusa("delete from sel_requisicoes where id = 2"), "23503");
  // A stage's results go with it, and keep the enrolment they belong to.
  c().Execute("insert into sel_proc_etapas (id, idprocesso) values (1, 1)");
  EXPECT_EQ(
      texto("select eliminatoria || candidatoincorporado || atualizacaoemail || ordem from sel_proc_etapas"),
      "NNN0");
  c().Execute("insert into cand_processos (id, idprocesso) values (1, 1)");
  EXPECT_EQ(texto("select formainscricao from cand_processos"), "U");
  c().Execute(
      "insert into sel_proc_etapas_candidatos (id, idprocessoetapa, idprocessocand) values (1, 1, 1)");
  EXPECT_EQ(recusa("delete from cand_processos where id = 1"), "23503");
  ASSERT_EQ(recusa("delete from sel_proc_etapas where id = 1"), "");
  EXPECT_EQ(texto("select count(*) from sel_proc_etapas_candidatos"), "0");
}

}  // namespace
}  // namespace kelpo::core
