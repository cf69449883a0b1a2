// The payroll tables as the program's first start creates them: keys,
// unique indexes and the delete rules between events, vacations and their
// dependants.
#include "core/base/CodigosSistema.h"
#include "core/schema/ManutencaoLog.h"
#include "fixtures/PrimeiroInicioTeste.h"
#include "fixtures/QStringPrinter.h"
#include "platform/db/Connection.h"
#include "platform/db/DatabaseError.h"

#include <gtest/gtest.h>

#include <map>

namespace kelpo::core {
namespace {

class EsquemaFolha : public test::PrimeiroInicioTeste {
 protected:
  void SetUp() override {
    iniciar();
    if (HasFatalFailure()) return;
    TManutencaoLog::atualizar({QStringLiteral("TESTE"), MODULO_GERAL, QStringLiteral("1"), QString()}, c());
    for (const char* codigo : {"0001", "0002"})
      ASSERT_EQ(inserir("fp_eventos", {{"codigo", QStringLiteral("'%1'").arg(codigo)}}), "");
    ASSERT_EQ(inserir("tabela_movimentacoes", {{"codigo", "'FE'"}}), "");
  }

  // A row with the given values (SQL literals) and a plain value of its type
  // in every other column that must have one; the parents those values name
  // are written first, alike. Triggers stay off: the rows are the setting.
  QString inserir(const QString& tabela, const std::map<QString, QString>& valores, int nivel = 0) {
    QStringList colunas, literais;
    for (const auto& [coluna, valor] : valores) colunas << coluna, literais << valor;
    for (const db::Row& r : c().Query(QStringLiteral(R"(
select a.attname, format_type(a.atttypid, a.atttypmod), t.typcategory,
       (select k.confrelid::regclass::text || ' ' || f.attname
          from pg_constraint k join pg_attribute f on f.attrelid = k.confrelid and f.attnum = k.confkey[1]
         where k.conrelid = a.attrelid and k.contype = 'f' and k.conkey = array[a.attnum] limit 1)
  from pg_attribute a join pg_type t on t.oid = a.atttypid
 where a.attrelid = to_regclass(:t) and a.attnum > 0 and not a.attisdropped and a.attnotnull
   and not a.atthasdef
 order by a.attnum)"),
                                      {{"t", tabela}})
                                .rows) {
      const QString coluna = r.at(0).toString(), categoria = r.at(2).toString();
      if (colunas.contains(coluna)) continue;
      const QString literal = (categoria == QLatin1String("N")   ? QStringLiteral("1")
                               : categoria == QLatin1String("D") ? QStringLiteral("'2024-01-02'")
                                                                 : QStringLiteral("'1'")) +
                              QStringLiteral("::") + r.at(1).toString();
      const QStringList pai = r.at(3).toString().split(' ', Qt::SkipEmptyParts);
      if (pai.size() == 2 && pai[0] != tabela && nivel < 4 &&
          c().Query(QStringLiteral("select 1 from %1 where %2 = %3").arg(pai[0], pai[1], literal))
              .rows.empty())
        if (QString erro = inserir(pai[0], {{pai[1], literal}}, nivel + 1); !erro.isEmpty()) return erro;
      colunas << coluna;
      literais << literal;
    }
    c().Execute(QStringLiteral("alter table %1 disable trigger user").arg(tabela));
    const QString erro =
        recusa(QStringLiteral("insert into %1 (%2) values (%3)")
                   .arg(tabela, colunas.join(QStringLiteral(", ")), literais.join(QStringLiteral(", "))));
    c().Execute(QStringLiteral("alter table %1 enable trigger user").arg(tabela));
    return erro;
  }
};

TEST_F(EsquemaFolha, EventsKeepTheirProcessesUniqueAndTakeTheirMovementKindsAlong) {
  ASSERT_EQ(inserir("tabela_processos_judiciais", {{"id", "1"}}), "");
  ASSERT_EQ(inserir("info_suspensao_exigibilidade", {{"id", "1"}, {"idprocesso", "1"}}), "");
  const std::map<QString, QString> cpir{{"codevento", "'0001'"}, {"tipo", "'C'"}, {"idsuspensao", "1"}};
  EXPECT_EQ(inserir("fp_eventos_processos_cpir", cpir), "");
  EXPECT_EQ(inserir("fp_eventos_processos_cpir", cpir), "23505");

  ASSERT_EQ(inserir("fp_eventos_movimentacoes", {{"codevento", "'0002'"}, {"codmovimentacao", "'FE'"}}), "");
  c().Execute("delete from fp_eventos where codigo = '0002'");
  EXPECT_EQ(texto("select count(*) from fp_eventos_movimentacoes"), "0");

  c().Execute("delete from fp_eventos_processos_cpir");
  ASSERT_EQ(inserir("fp_eventos_processos_fgts", {{"codevento", "'0001'"}, {"idprocesso", "1"}}), "");
  EXPECT_EQ(recusa("delete from fp_eventos where codigo = '0001'"), "23503");
  EXPECT_EQ(texto("select count(*) from carga_eventos"), "0");
}

TEST_F(EsquemaFolha, AVacationTakesItsEventsAlongButNotItsPrintedNotices) {
  ASSERT_EQ(inserir("pessoas", {{"id", "1"}}), "");
  ASSERT_EQ(inserir("ferias", {{"id", "1"}, {"idpessoa", "1"}}), "");
  ASSERT_EQ(inserir("ferias_eventos", {{"idferias", "1"}, {"evento", "'0001'"}}), "");
  ASSERT_EQ(inserir("ferias_impressas", {{"idferias", "1"}}), "");
  EXPECT_EQ(recusa("delete from ferias"), "23503");
  c().Execute("delete from ferias_impressas");
  c().Execute("delete from ferias");
  EXPECT_EQ(texto("select count(*) from ferias_eventos"), "0");
}

TEST_F(EsquemaFolha, PartnerObjectsJoinThePayrollGroupOnTheDesktopOnly) {
  ASSERT_EQ(inserir("fp_parametros_gerais",
                    {{"habilitaintegracaofortes", "'1'"}, {"nomedblinkintegracaofortes", "'fortes'"}}),
            "");
  const auto procedimentos = [](TVarianteEstrutura variante) {
    TEstruturaTorvik estrutura(variante);
    for (const TTabelasModulos& m : estrutura.Estrutura().tabelasModulos())
      if (m.NomeModulo == QLatin1String("FP")) return m.procedures.join(',');
    return QStringLiteral("no group");
  };
  EXPECT_EQ(procedimentos(TVarianteEstrutura::Torvik), "sp_fortes_titulos_imp,sp_exclusao_titulos_fortes");
  EXPECT_EQ(procedimentos(TVarianteEstrutura::Ulmec), "");
}

TEST_F(EsquemaFolha, PartnerPasswordsReachTheAuditLogOnlyAsChanged) {
  ASSERT_EQ(inserir("fp_parametros_gerais", {}), "");
  // The enciphered form of a 30-character password.
  const QString cifrada = QString(40, 'A');
  c().Execute(QStringLiteral("update fp_parametros_gerais set qnd_senha = 's1', fin_pswintegratasy = 's2', "
                             "gatec_senha = 's3', ctb_siafic_senha = '%1'")
                  .arg(cifrada));
  EXPECT_EQ(
      texto("select string_agg(d.campo || '=' || d.valornovo, ',' order by d.campo) from log_detalhes d "
            "join log_ocorrencias o on o.id = d.idlog where o.tabela = 'fp_parametros_gerais'"),
      "ctb_siafic_senha=(alterado),fin_pswintegratasy=(alterado),gatec_senha=(alterado),qnd_senha=("
      "alterado)");
}

}  // namespace
}  // namespace kelpo::core
