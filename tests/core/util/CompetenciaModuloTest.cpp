#include "core/base/Contexto.h"
#include "core/base/Ganchos.h"
#include "core/util/uCompetenciaFolha.h"
#include "core/util/uCompetenciaModulo.h"
#include "core/util/uCompetenciaPonto.h"
#include "platform/db/Connection.h"
#include "platform/rtl/UserSettings.h"

#include "fixtures/QStringPrinter.h"
#include "fixtures/TestDatabase.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QSettings>
#include <QTemporaryDir>

using namespace kelpo;
using namespace kelpo::core;

namespace {

// Competences 1 = Jan/2024, 2 = Mar/2024, 3 = May/2024 and 4 = Dec/2023,
// the tables the holders read, per-user settings in a folder of the test's
// own and the messages the holders send.
class CompetenciaModulo : public ::testing::Test {
 protected:
  void SetUp() override {
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, pasta.path());
    c.Execute(QStringLiteral(
        "create table competencias (id int primary key, ano int, mes int);"
        "create table fp_processos (id serial, idCompetencia int, idGrupoPagamento int, fechado char(1));"
        "create table pt_periodos (id serial, idCompetencia int, fechado char(1));"
        "create table hist_cargos (hist_ano int, hist_mes int, hist_processo varchar(3))"));
    ctx.conexao = &c;
    ctx.interacao = &interacao;
    ganchos().instalar(TAvisoCompetencia{[this](int m, TDestinoAviso d) { avisos.push_back({m, d}); }});
  }
  void competencias() {
    c.Execute(QStringLiteral(
        "insert into competencias values (1, 2024, 1), (2, 2024, 3), (3, 2024, 5), (4, 2023, 12)"));
  }
  void lembrar(const QString& chave, const QString& ano, const QString& mes) {
    rtl::UserSettings reg;
    reg.OpenKey(u"\\Software\\Marvi\\Kelpo\\"_qs + chave, true);
    reg.WriteString(u"Ano", ano);
    reg.WriteString(u"Mes", mes);
    reg.Sync();
  }
  QString lembrado(const QString& chave) {
    rtl::UserSettings reg;
    reg.OpenKey(u"\\Software\\Marvi\\Kelpo\\"_qs + chave, true);
    return reg.ReadString(u"Ano") + u'/' + reg.ReadString(u"Mes");
  }

  QTemporaryDir pasta;
  test::ScratchSchema schema;
  db::Connection& c = schema.connection();
  TInteracaoSemTela interacao;
  TContexto ctx;
  std::vector<std::pair<int, TDestinoAviso>> avisos;
};

}  // namespace

TEST_F(CompetenciaModulo, WithoutCompetencesTheHolderIsUndefined) {
  TContextoScope s(ctx);
  TCompetenciaFolha folha(true);
  EXPECT_EQ(folha.getId(), 0);
  EXPECT_FALSE(folha.isDefined());
  EXPECT_TRUE(folha.isCompetenciaAtual(nullptr));
  EXPECT_EQ(folha.getDescricao(), "indefinida");
  EXPECT_EQ(contextoAtual().competenciaFolha, &folha);  // the program's holder
  EXPECT_EQ(getCompetenciaFolha(), &folha);
  // an undefined holder chooses again within the payment group
  competencias();
  c.Execute(
      QStringLiteral("insert into fp_processos (idCompetencia, idGrupoPagamento, fechado) values "
                     "(1, 1, '0'), (2, 2, '0'), (3, 2, '0')"));
  folha.setGrupoPagamento(2);
  EXPECT_EQ(folha.getId(), 2);
  folha.setGrupoPagamento(1);  // defined: reloaded unchanged
  EXPECT_EQ(folha.getId(), 2);
  EXPECT_TRUE(interacao.mensagens().isEmpty());
}

TEST_F(CompetenciaModulo, RememberedPayrollMonth) {
  TContextoScope s(ctx);
  competencias();
  c.Execute(
      QStringLiteral("insert into fp_processos (idCompetencia, idGrupoPagamento, fechado) values "
                     "(1, 1, '0'), (2, 1, '1'), (3, 1, '0')"));
  struct Caso {
    const char* nome;
    QString ano, mes;
    bool atualiza;
    int esperada;
    QString lembradoDepois;
    bool aviso;
  };
  const QDate hoje = QDate::currentDate();
  const Caso casos[] = {
      {"open remembered month wins over earlier ones", "2024", "5", true, 3, "2024/5", false},
      {"all closed, may move: forgotten, earliest open", "2024", "3", true, 1, "/", true},
      {"all closed, getter's holder: today's else latest", "2024", "3", false, 3, "2024/3", false},
      {"nothing remembered: earliest open", "", "", true, 1, "/", false},
      {"a year that is not a number is no open month", "abc", "3", true, 1, "/", true},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    lembrar(u"FP"_qs, caso.ano, caso.mes);
    interacao = TInteracaoSemTela();
    avisos.clear();
    TCompetenciaFolha folha(caso.atualiza);
    EXPECT_EQ(folha.getId(), caso.esperada);
    EXPECT_EQ(lembrado(u"FP"_qs), caso.lembradoDepois);
    EXPECT_EQ(interacao.mensagens().size(), caso.aviso ? 1 : 0);
    if (caso.aviso) {
      EXPECT_TRUE(interacao.mensagens()[0].endsWith(u"Iremos para a próxima competência( Janeiro/2024 )"))
          << interacao.mensagens()[0].toStdString();
      ASSERT_EQ(avisos.size(), 1u);
      EXPECT_EQ(avisos[0], std::make_pair(WM_COMPETENCIA_AVANCADA, TDestinoAviso::FormAtivo));
    }
  }

  // today's month is preferred to the latest when nothing is open
  c.Execute(QStringLiteral("update fp_processos set fechado = '1'"));
  c.Execute(QStringLiteral("insert into competencias values (9, :a, :m)"),
            {{u"a"_qs, hoje.year()}, {u"m"_qs, hoje.month()}});
  c.Execute(QStringLiteral("insert into competencias values (10, 2099, 1)"));
  lembrar(u"FP"_qs, u"2024"_qs, u"3"_qs);
  TCompetenciaFolha getter(false);
  EXPECT_EQ(getter.getId(), 9);
  EXPECT_EQ(lembrado(u"FP"_qs), u"2024/3");
  c.Execute(QStringLiteral("delete from competencias where id = 9"));
  getter.setCompetencia(0);
  EXPECT_EQ(getter.getId(), 10);
}

TEST_F(CompetenciaModulo, WithoutAnyProcessTheRememberedMonthIsKept) {
  TContextoScope s(ctx);
  competencias();
  lembrar(u"FP"_qs, u"2024"_qs, u"3"_qs);
  TCompetenciaFolha folha(true);
  EXPECT_EQ(lembrado(u"FP"_qs), u"2024/3");
  EXPECT_TRUE(interacao.mensagens().isEmpty());
}

TEST_F(CompetenciaModulo, ExplicitChoiceIsAnnouncedAndRemembered) {
  TContextoScope s(ctx);
  competencias();
  c.Execute(QStringLiteral(
      "insert into fp_processos (idCompetencia, idGrupoPagamento, fechado) values (3, 1, '0')"));
  c.Execute(QStringLiteral("insert into hist_cargos values (2024, 3, 'fol')"));
  TCompetenciaFolha programa(true);
  TCompetenciaFolha privada(false, false);
  avisos.clear();
  privada.setCompetencia(1);
  EXPECT_TRUE(avisos.empty());          // without messages
  EXPECT_EQ(lembrado(u"FP"_qs), u"/");  // a private holder never remembers
  programa.setCompetencia(2);
  EXPECT_EQ(programa.getDescricao(), u"Março/2024");
  EXPECT_FALSE(programa.isCompetenciaAtual(nullptr));
  EXPECT_TRUE(programa.hasDadosHistoricos(nullptr, &c));  // a past month knows its snapshots
  EXPECT_EQ(lembrado(u"FP"_qs), u"2024/3");
  ASSERT_EQ(avisos.size(), 1u);
  EXPECT_EQ(avisos[0].first, WM_COMPETENCIA_ALTERADA);
  programa.setCompetencia(77);  // no such row: undefined
  EXPECT_FALSE(programa.isDefined());
}

TEST_F(CompetenciaModulo, TimeKeepingHolder) {
  TContextoScope s(ctx);
  competencias();
  c.Execute(QStringLiteral(
      "insert into fp_processos (idCompetencia, idGrupoPagamento, fechado) values (1, 1, '1')"));
  c.Execute(
      QStringLiteral("insert into pt_periodos (idCompetencia, fechado) values (1, '1'), (2, '0'), (3, '0')"));
  struct Caso {
    const char* nome;
    QString ano, mes;
    int esperada;
    QString lembradoDepois;
    bool aviso;
  };
  const Caso casos[] = {
      {"open remembered month", "2024", "5", 3, "2024/5", false},
      {"closed remembered month moves on", "2024", "1", 2, "/", true},
      {"a value that is not a number counts as nothing", "x", "5", 2, "x/5", false},
      {"a month out of range is no filter", "2024", "13", 2, "2024/13", false},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nome);
    lembrar(u"PTE"_qs, caso.ano, caso.mes);
    interacao = TInteracaoSemTela();
    avisos.clear();
    TCompetenciaPonto ponto(true);
    EXPECT_EQ(ponto.getId(), caso.esperada);
    EXPECT_EQ(lembrado(u"PTE"_qs), caso.lembradoDepois);
    EXPECT_EQ(interacao.mensagens().size(), caso.aviso ? 1 : 0);
    // every load is announced to the main window
    ASSERT_FALSE(avisos.empty());
    EXPECT_EQ(avisos.back(), std::make_pair(WM_COMPETENCIA_ALTERADA, TDestinoAviso::FormPrincipal));
  }
  TCompetenciaPonto ponto(false);
  ponto.setCompetencia(4);  // a choice by id is remembered
  EXPECT_EQ(lembrado(u"PTE"_qs), u"2023/12");
  EXPECT_FALSE(ponto.isCompetenciaAtual(nullptr));
  EXPECT_EQ(getCompetenciaPonto(), &ponto);
  EXPECT_EQ(contextoAtual().competenciaPonto, &ponto);
}
