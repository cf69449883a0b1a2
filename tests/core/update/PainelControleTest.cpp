// The control panel's own rows are written by code: repaired on every run,
// while users keep their own rows and their on/off choice; every stored
// query runs once the panel's tags are replaced.
#include "core/update/PainelControle.h"
#include "core/update/TDadosPadraoFolha.h"
#include "fixtures/PrimeiroInicioTeste.h"
#include "fixtures/QStringPrinter.h"

#include <gtest/gtest.h>
#include <QRegularExpression>

namespace kelpo::core {
namespace {

class PainelControle : public test::PrimeiroInicioTeste {
 protected:
  void SetUp() override {
    iniciar();
    ASSERT_FALSE(HasFatalFailure());
  }
  void gravar() {
    painel::gravarPainelControle(c());
    TDadosPadraoFolha::inserirConsultasVencimentoVacinas(c(), nullptr);
  }
  QString contagens() {
    return texto(
        "select concat_ws(',', (select count(*) from painel_grupos_notificacoes), (select count(*) from "
        "painel_notificacoes), (select count(*) from painel_notificacoes_modulos), (select count(*) from "
        "painel_calendario), (select count(*) from painel_calendario_modulos))");
  }
  // The competence December 2024, as the panel would fill the tags.
  static QString comTags(QString sql) {
    sql.replace(QRegularExpression("<filtroHierarquia\\[(\\w*)\\]>"),
                "(\\1.codHierarquia in ('01') or \\1.codHierarquia is null)");
    return sql.replace("<primeiroDiaCompet>", "'2024-12-01'")
        .replace("<ultimoDiaCompet>", "'2024-12-31'")
        .replace("<mesCompetenciaNum>", "12")
        .replace("<anoCompetenciaNum>", "2024")
        .replace("<dataAtualDB>", "2024-12-15");
  }
  // The query's rows as "a|b|c" lines, run read-only.
  QString executar(const QString& sql) {
    c().BeginTrans();
    c().Execute("set transaction read only");
    QStringList linhas;
    try {
      for (const db::Row& r : c().Query(comTags(sql)).rows) {
        QStringList valores;
        for (const rtl::Variant& v : r) valores << v.toString();
        linhas << valores.join('|');
      }
    } catch (...) {
      c().RollbackTrans();
      throw;
    }
    c().RollbackTrans();
    return linhas.join('\n');
  }
};

TEST_F(PainelControle, RowsAreRepairedByCodeWhileTheUsersChoicesStay) {
  gravar();
  // 26 notifications of the fixed rows and 4 of vaccines; 105 offers no
  // time-keeping module while that module is off.
  EXPECT_EQ(contagens(), "6,30,40,11,11");
  EXPECT_EQ(texto("select count(*) from painel_notificacoes n join painel_notificacoes_modulos m on "
                  "m.idNotificacao = n.id where n.codigo = '105'"),
            "0");
  EXPECT_EQ(
      texto("select concat_ws('|', dia, coalesce(mes::text, '-'), repete_frequencia, prioridade, sistema, "
            "coalesce(formulario_sistema, '-')) from painel_calendario where codigo = '004'"),
      "31|1|A|10|1|TFormSefip");
  EXPECT_TRUE(
      texto("select descricao from painel_calendario where codigo = '010'")
          .endsWith("Nota:\r\nTambém para os casos de empregados admitidos após março de cada ano e que não "
                    "comprovarem o recolhimento da contribuição sindical respectiva.\r\nObservação:\r\nNão "
                    "havendo expediente bancário, o prazo deve ser alterado para o dia útil (bancário) "
                    "imediatamente anterior ao último dia do mês."));

  // A user switches 201 off and spoils its text; a group is switched off; a
  // notification of the user's own stays as it is.
  c().Execute(
      "update painel_notificacoes set ativo = '0', consultaSql = 'select 1', nome = 'x' where codigo = "
      "'201'");
  c().Execute("update painel_grupos_notificacoes set ativo = '0' where codigo = '003'");
  c().Execute(
      "insert into painel_notificacoes (codigo, nome, consultaSql, idGrupoPai, sistema, ativo) select '900', "
      "'Minha', 'select 2', id, '0', '1' from painel_grupos_notificacoes where codigo = '001'");
  c().Execute("delete from modulos where codigo = 'PTE'");
  c().Execute("insert into modulos (codigo, nome, ativo) values ('PTE', 'Ponto', '1')");
  gravar();
  EXPECT_EQ(contagens(), "6,31,41,11,11");
  EXPECT_EQ(
      texto("select ativo || '|' || nome || '|' || (consultaSql like '%pessoas_periodos_aquisitivos%') from "
            "painel_notificacoes where codigo = '201'"),
      "0|Férias a vencer|true");
  EXPECT_EQ(texto("select string_agg(ativo, '') from painel_grupos_notificacoes"), "111111");
  EXPECT_EQ(
      texto("select nome || '|' || consultaSql || '|' || sistema from painel_notificacoes where codigo = "
            "'900'"),
      "Minha|select 2|0");
  EXPECT_EQ(
      texto("select string_agg(m.modulo, ',') from painel_notificacoes n join painel_notificacoes_modulos m "
            "on m.idNotificacao = n.id where n.codigo = '105'"),
      "PTE");
}

TEST_F(PainelControle, TheNewerExpiredHolidaysTextGoesUnderTheHolidaysGroupByItsCode) {
  // Group 002 does not have the identifier 2 here.
  c().Execute(
      "insert into painel_grupos_notificacoes (id, codigo, nome, ativo) values (7, '002', 'Férias', '1'), "
      "(2, '009', 'Outro', '1')");
  TDadosPadraoFolha::inserirGCIFixoAtualizacao(c(), nullptr);
  EXPECT_EQ(texto("select g.codigo || '|' || n.ativo || '|' || n.sistema || '|' || (n.consultaSql like "
                  "'%saldo%') from painel_notificacoes n join painel_grupos_notificacoes g on g.id = "
                  "n.idGrupoPai where n.codigo = '202'"),
            "002|1|1|true");
}

TEST_F(PainelControle, EveryStoredQueryRunsOnTheSchema) {
  gravar();
  TDadosPadraoFolha::inserirGCIFixoAtualizacao(c(), nullptr);
  std::vector<QString> consultas;
  for (const db::Row& r :
       c().Query("select codigo, consultaSql from painel_notificacoes order by codigo").rows) {
    const QString sql = r[1].toString();
    // The time-keeping tables belong to a module this schema does not carry.
    if (sql.contains(QRegularExpression("\\bpt_\\w+"))) continue;
    SCOPED_TRACE(r[0].toString().toStdString());
    EXPECT_NO_THROW(executar(sql));
  }
}

TEST_F(PainelControle, ContractsEndingInTheNextMonthOfADecemberCompetence) {
  gravar();
  soChaves("pessoas");
  soChaves("pessoas_contratos_trabalho");
  soChaves("hierarquias");
  c().Execute("insert into hierarquias (codigo) values ('01'), ('02')");
  c().Execute(
      "insert into pessoas (id, codigo, nome, codHierarquia, tipoPessoa, inativo) values (1, '000001', "
      "'Ana', '01', 'F', '0'), (2, '000002', 'Bia', null, 'F', '0'), (3, '000003', 'Caio', '02', 'F', '0')");
  c().Execute(
      "insert into pessoas_contratos_trabalho (id, idPessoa, dataInicial, dataFinal, dataFinalProrrogacao, "
      "diasSuspensaoContratual) values (1, 1, '2024-11-01', '2025-01-10', null, null), (2, 2, '2024-08-01', "
      "'2024-10-01', '2025-01-20', 0), (3, 1, '2024-11-01', '2025-01-25', null, 10), (4, 3, '2024-11-01', "
      "'2024-12-20', null, null)");
  const QString sql = texto("select consultaSql from painel_notificacoes where codigo = '301'");
  // Contract 3 ends in February with its suspension days; Caio's hierarchy is filtered out.
  EXPECT_EQ(executar(sql + " order by 1, 4"),
            "1|000001|Ana|01/11/2024|10/01/2025|\n2|000002|Bia|01/08/2024|01/10/2024|20/01/2025");
}

}  // namespace
}  // namespace kelpo::core
