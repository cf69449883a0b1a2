// Payroll processes of a competence, the process combo, and a collaborator's
// situation, movements and notice days.
#include "core/base/Contexto.h"
#include "core/base/Ganchos.h"
#include "core/db/uCompetencia.h"
#include "platform/db/MemDataSet.h"
#include "platform/db/Query.h"
#include "ui/folha/FuncoesFolha.h"
#include "ui/lists/uProcesso.h"

#include "fixtures/DicionarioTeste.h"
#include "fixtures/QStringPrinter.h"
#include "fixtures/ScratchSchemaTest.h"

#include <gtest/gtest.h>

using namespace kelpo;
using namespace kelpo::ui::folha;
using rtl::EncodeDate;

TEST(FuncoesFolha, YearsAndMonthsOfDaysAndCalamity) {
  const struct {
    int dias;
    const char* texto;
  } casos[] = {{31, "00 A 01 M"}, {364, "00 A 11 M"}, {365, "01 A 00 M"},     {30, ""},
               {0, ""},           {-5, ""},           {365 + 59, "01 A 02 M"}};
  for (const auto& c : casos) EXPECT_EQ(diasParaAnoMesExtenso(c.dias), c.texto) << c.dias;

  EXPECT_TRUE(isEmPeriodoCalamidade(EncodeDate(2021, 8, 26) + 0.9));
  EXPECT_FALSE(isEmPeriodoCalamidade(EncodeDate(2021, 8, 27)));
  EXPECT_TRUE(isEmPeriodoCalamidade(EncodeDate(2020, 3, 22)));
  EXPECT_FALSE(isEmPeriodoCalamidade(EncodeDate(2020, 9, 1)));
  EXPECT_EQ(getPrioridadesCalculo().at("fol"), 6);
}

namespace {

class FuncoesFolhaBanco : public test::ScratchSchemaTest {
 protected:
  void SetUp() override {
    c.Execute(QStringLiteral(R"(
      create table competencias (id int, mes int, ano int);
      insert into competencias values (1, 3, 2024), (2, 4, 2024);
      create table fp_grupos_pagamento (id int, nome varchar(40), tipoFolha char(1));
      insert into fp_grupos_pagamento values (7, 'Mensal', 'M'), (8, 'Semanal', 'S');
      create table fp_processos (id int, idCompetencia int, idGrupoPagamento int, processo varchar(5),
        dataInicio date, dataFim date, dataPagamento date, dataCalculo date, dataUltimoCalculo timestamp,
        fechado char(1), calculado char(1), bloqueado char(1), tipoFolhaComplementar varchar(2));
      insert into fp_processos values
        (10, 1, 7, 'fol', '2024-03-01', '2024-03-31', '2024-04-05', null, '2024-04-01 10:00', '1', '1', '0', null),
        (11, 1, 8, 'fol', '2024-03-01', '2024-03-07', '2024-03-08', null, null, '0', '0', '0', null),
        (12, 1, 7, 'adt', '2024-03-01', '2024-03-31', '2024-03-20', null, null, '0', '1', '1', null),
        (13, 1, 7, 'cfo', '2024-03-01', '2024-03-31', '2024-03-28', null, '2024-04-02 10:00', '0', '1', '0', 'DS'),
        (20, 2, 7, 'fol', '2024-04-01', '2024-04-30', '2024-05-05', null, null, '0', '0', '0', null);
    )"));
  }
  QString ids(std::unique_ptr<db::Query> q) {
    QStringList r;
    for (q->First(); !q->Eof(); q->Next()) r << q->FieldByName("id").AsString();
    return r.join(',');
  }
  core::TCompetencia marco;
  core::TContexto ctx{.conexao = &c};
  core::TContextoScope escopo{ctx};
};

}  // namespace

TEST_F(FuncoesFolhaBanco, ProcessesOfACompetence) {
  EXPECT_EQ(ids(consultaProcessos(0, -1, {}, -1, false, false)), "");  // no current competence
  marco.setId(1);
  marco.setMesAno(3, 2024);
  core::TContexto comMarco = ctx;
  comMarco.competenciaFolha = &marco;
  core::TContextoScope s(comMarco);

  // Ordered by reference date: the monthly group's last day of the payment month.
  EXPECT_EQ(ids(consultaProcessos(0, -1, {}, -1, false, false)), "11,12,13,10");
  const struct {
    unsigned estado;
    int grupo;
    const char* processos;
    const char* esperado;
  } casos[] = {
      {ui::pAberto, -1, "", "11,13"},
      {ui::pAberto | ui::pFechado, -1, "", "11,13"},  // open wins over closed
      {ui::pFechado, -1, "", "10"},
      {ui::pBloqueado | ui::pCalculado, -1, "", "12"},
      {0, 8, "", "11"},
      {0, -1, "'fol','cfo'", "11,13,10"},
      {0, -1, "'o''x'", ""},
  };
  for (const auto& k : casos)
    EXPECT_EQ(ids(consultaProcessos(k.estado, k.grupo, QString::fromLatin1(k.processos), -1, false, false)),
              k.esperado)
        << k.estado << " " << k.processos;
  EXPECT_EQ(ids(consultaProcessos(0, -1, {}, 2, false, false)), "20");
  // By payment date: the processes paid in April, whatever their competence.
  EXPECT_EQ(ids(consultaProcessos(0, -1, {}, 2, true, false)), "10");
  EXPECT_EQ(ids(consultaProcessos(0, -1, {}, 2, true, true)), "20");

  int mes = 0, ano = 0;
  EXPECT_TRUE(getUltimoProcessoFechado(7, mes, ano));
  EXPECT_EQ(mes * 10000 + ano, 32024);
  EXPECT_FALSE(getUltimoProcessoFechado(8, mes, ano));
  EXPECT_EQ(mes + ano, 0);

  EXPECT_EQ(getProcessoHistorico(marco, {}), "cfo");  // the latest calculation
  EXPECT_EQ(getProcessoHistorico(marco, "( 8 )"), "fol");
  core::TCompetencia abril;
  abril.setMesAno(4, 2024);
  EXPECT_EQ(getProcessoHistorico(abril, {}), "fol");  // nothing calculated
}

TEST_F(FuncoesFolhaBanco, ProcessCombo) {
  auto q = consultaProcessos(0, -1, {}, 1, false, false);
  ui::TComboEx cmb;
  cmb.itens.push_back(
      {"Folhas", -1, 0, std::shared_ptr<core::TItemBase>(std::make_shared<core::TItem>("fol", ""))});
  for (q->First(); !q->Eof(); q->Next())
    cmb.itens.push_back({"p", -1, 1, std::make_shared<ui::TProcesso>(*q)});  // 11, 12, 13, 10
  cmb.itens.push_back(
      {"Vazio", -1, 0, std::shared_ptr<core::TItemBase>(std::make_shared<core::TItem>("adt", ""))});

  cmb.itemIndex = 0;
  EXPECT_EQ(getProcesso(cmb), "fol");
  EXPECT_EQ(getProcessosIDs(cmb), "11,12,13,10");
  EXPECT_EQ(getGruposIDs(cmb), "8,7");
  EXPECT_EQ(getProcessosDataPagamento(cmb), EncodeDate(2024, 3, 8));
  cmb.itemIndex = 3;
  EXPECT_EQ(getProcesso(cmb), "cfo");
  EXPECT_EQ(getProcessosIDs(cmb), "13");
  EXPECT_EQ(getTipoFolhaComplementar(cmb), "DS");
  cmb.itemIndex = 5;  // a heading at the end
  EXPECT_EQ(getProcessosIDs(cmb), "");
  EXPECT_EQ(getGruposIDs(cmb), "");
  EXPECT_EQ(getProcessosDataPagamento(cmb), rtl::TDateTime());
  freeComboExItensObj(&cmb);
  EXPECT_TRUE(cmb.itens.empty());
  freeComboExItensObj(nullptr);
}

namespace {

class Colaboradores : public test::ScratchSchemaTest {
 protected:
  void SetUp() override {
    c.Execute(QStringLiteral(R"(
      create table tabela_situacoes (codigo varchar(2), descricao varchar(40));
      insert into tabela_situacoes values ('00', 'Ativo'), ('03', 'Afastado'), ('02', 'Demitido');
      create table tabela_movimentacoes (codigo varchar(3), descricaoResumida varchar(40), caracteristica char(1),
        codSituacao varchar(2));
      insert into tabela_movimentacoes values ('F1', 'Férias', 'G', '00'), ('A1', 'Doença', 'A', '03'),
        ('R1', 'Dispensa', 'R', '02'), ('V1', 'Volta', 'V', '00');
      create table pessoas_movimentacoes (idPessoa int, codMovimentacao varchar(3), codSituacao varchar(2),
        dataInicial date, dataFinal date);
      insert into pessoas_movimentacoes values
        (1, 'A1', '03', current_date - 10, current_date - 1),
        (2, 'A1', '03', current_date - 10, null),
        (3, 'F1', '00', '2024-03-02', '2024-03-15'),
        (3, 'R1', '02', '2024-03-20', null),
        (3, 'V1', '00', '2024-03-16', '2024-03-16');
      create table pessoas (id int, codigo varchar(10), TipoPessoa char(1), codHierarquia varchar(15), nome varchar(40));
      insert into pessoas values (1, '100', 'F', '01', 'Ana'), (2, '100', 'F', '02', 'Bia'), (3, '100', 'A', '01', 'Cid');
      create table configuracoes (matriculaPorHierarquia char(1));
      insert into configuracoes values ('0');
      create table rescisoes (id int, idPessoa int, idProcesso int, tipoRescisao varchar(2), esocial_status int);
      create table fp_processos (id int, idCompetencia int);
      create table competencias (id int);
      insert into competencias values (1), (2);
      insert into fp_processos values (50, 1), (51, 2);
      insert into rescisoes values (5, 3, 50, 'N1', 15), (6, 3, 51, 'C', 0);
      create table fp_atosIndisciplinares (id int, idPessoa int, idEventoFixo int, valor int);
      insert into fp_atosIndisciplinares values (1, 3, 9, 2), (2, 3, 9, 3), (3, 3, 8, 5);
    )"));
  }
  core::TContexto ctx{.conexao = &c};
  core::TContextoScope escopo{ctx};
};

}  // namespace

TEST_F(Colaboradores, CurrentSituation) {
  EXPECT_EQ(getDescricaoSituacaoAtualColaborador(1, "1", false), "Inativo");
  EXPECT_EQ(getDescricaoSituacaoAtualColaborador(1, "2", false), u"Inativo com rescisão complementar"_qs);
  EXPECT_EQ(getDescricaoSituacaoAtualColaborador(1, "0", false), "Ativo");  // the leave ended yesterday
  EXPECT_EQ(getDescricaoSituacaoAtualColaborador(2, "0", false), u"Afastado ( Doença )"_qs);

  // With a competence, a closed movement that overlaps it counts when asked.
  core::TCompetencia mes;
  const QDate hoje = QDate::currentDate();
  mes.setId(1);
  mes.setMesAno(uint8_t(hoje.month()), uint16_t(hoje.year()));
  core::TContexto comMes = ctx;
  comMes.competenciaFolha = &mes;
  core::TContextoScope s(comMes);
  if (hoje.day() > 1) {
    EXPECT_EQ(getDescricaoSituacaoAtualColaborador(1, "0", true), u"Afastado ( Doença )"_qs);
  }
}

TEST_F(Colaboradores, MovementsOfAPeriod) {
  const TRecMovimentacoes r =
      movimentacoesColaboradorPeriodo(3, EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31), {});
  ASSERT_TRUE(r.movimentacoes);
  // The return to the active situation is no movement here; the termination is.
  ASSERT_EQ(r.movimentacoes->Count(), 2);
  EXPECT_EQ(r.movimentacoes->Strings(0), u"F1 - Férias De: 02/03/2024 a 15/03/2024"_qs);
  EXPECT_EQ(r.movimentacoes->Strings(1), "R1 - Dispensa Em: 20/03/2024");
  EXPECT_EQ(r.movimentacoes->Object<std::shared_ptr<core::TItem>>(1)->getCodigo(), "R");
  EXPECT_TRUE(r.demitido);

  const TRecMovimentacoes semRescisao =
      movimentacoesColaboradorPeriodo(3, EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31), "X");
  EXPECT_EQ(semRescisao.movimentacoes->Count(), 1);
  EXPECT_FALSE(semRescisao.demitido);
  EXPECT_FALSE(
      movimentacoesColaboradorPeriodo(3, EncodeDate(2023, 1, 1), EncodeDate(2023, 1, 31), {}).movimentacoes);

  auto todos =
      getConsultaMovColaboradorPeriodo(0, EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31), {}, true, false);
  EXPECT_TRUE(todos->IsEmpty());  // not executed: prepared with empty values
}

TEST_F(Colaboradores, RegistrationTerminationAndSuspensions) {
  auto q = getDatasetMesmaMatricula("100", "F", "01", "nome desc");
  EXPECT_EQ(q->RecordCount(), 2);
  EXPECT_EQ(q->FieldByName("nome").AsString(), "Bia");
  c.Execute(QStringLiteral("update configuracoes set matriculaPorHierarquia = '1'"));
  EXPECT_EQ(getDatasetMesmaMatricula("100", "", "01")->RecordCount(), 2);
  EXPECT_THROW(getDatasetMesmaMatricula("100", "", "01", "1; drop table pessoas"), rtl::Exception);

  const TRescisaoNormalRec normal = GetRescisaoNormalRec(3);
  EXPECT_EQ(normal.IdRescisao, 5);
  EXPECT_EQ(normal.IdCompetencia, 1);
  EXPECT_EQ(normal.eSocialStatus, 15);
  EXPECT_EQ(normal.IdRescisaoComplementar, 0);
  const TRescisaoNormalRec complementar = GetRescisaoNormalRec(3, 6);
  EXPECT_EQ(complementar.IdRescisaoComplementar, 6);
  EXPECT_EQ(complementar.IdCompetenciaComplementar, 2);
  const TRescisaoNormalRec nenhuma = GetRescisaoNormalRec(1);
  EXPECT_EQ(nenhuma.IdPessoa, 1);
  EXPECT_EQ(nenhuma.IdRescisao + nenhuma.IdCompetencia, 0);

  EXPECT_EQ(somarSuspensoesPorEvento(3, 9, 0), 5);
  EXPECT_EQ(somarSuspensoesPorEvento(3, 9, 2), 2);
  EXPECT_EQ(somarSuspensoesPorEvento(4, 9, 0), 0);
}

TEST_F(Colaboradores, NoticeDaysByFormulaOrRule) {
  db::MemDataSet pessoas;
  pessoas.AddField("id", rtl::Variant::Type::Integer);
  pessoas.AddField("formula", rtl::Variant::Type::String, 100);
  pessoas.AddField("dataAdmissao", rtl::Variant::Type::DateTime);
  pessoas.CreateDataSet();
  for (auto [id, formula] : {std::pair{1, "30 + 3.9"}, {2, "erro"}, {3, ""}}) {
    pessoas.Append();
    pessoas.FieldByName("id").SetValue(id);
    if (*formula) pessoas.FieldByName("formula").SetValue(QString::fromLatin1(formula));
    pessoas.FieldByName("dataAdmissao").SetValue(EncodeDate(2020, 1, 1));
    pessoas.Post();
  }
  const auto aviso = [&](int id) {
    return getNumDiasAviso(id, pessoas, EncodeDate(2024, 1, 1), 0, true, true, nullptr);
  };
  EXPECT_EQ(aviso(3), 0);  // nothing installed
  core::ganchos().instalar(
      TAvisoPrevioCalculo{[](const QString& formula, const db::DataSet&) -> double {
                            if (formula.startsWith("erro")) throw std::runtime_error("sintaxe");
                            return 33.9;
                          },
                          [](rtl::TDateTime admissao, rtl::TDateTime aviso, int, bool, bool, db::DataSet*) {
                            return 30 + 3 * int((aviso - admissao) / 365);
                          }});
  EXPECT_EQ(aviso(1), 33);  // truncated
  EXPECT_EQ(aviso(2), 0);   // a failing formula
  EXPECT_EQ(aviso(3), 42);  // the statutory rule
}

namespace {
// An open payroll month, as the program's payroll competence answers it.
class CompetenciaAberta : public core::TCompetencia {
 public:
  CompetenciaAberta() {
    setMesAno(1, 2024);
    setId(1);
  }
  bool isCompetenciaAtual(db::Connection*) override { return true; }
};
}  // namespace

TEST(FuncoesFolhaHierarquias, AClosedCompetenceReadsItsSnapshot) {
  test::DicionarioTeste dicionario;
  test::ScratchSchema banco;
  banco.connection().Execute(QStringLiteral(R"(
    create table hierarquias (codigo varchar(10), nome varchar(40));
    insert into hierarquias values ('02', 'Filial'), ('01', 'Matriz'), ('03', 'Nova');
    create table hist_hierarquias (hist_ano int, hist_mes int, hist_processo varchar(3), codigo varchar(10),
      nome varchar(40));
    insert into hist_hierarquias values (2023, 4, 'fol', '02', 'Filial antiga'), (2023, 4, 'fol', '01', 'Matriz'),
      (2023, 4, 'adt', '09', 'Outro processo'), (2023, 3, 'fol', '05', 'Outro mês');
    create table hist_cargos (hist_ano int, hist_mes int, hist_processo varchar(3), codigo varchar(10));
    insert into hist_cargos values (2023, 4, 'fol', '1');
  )"));
  CompetenciaAberta aberta;
  core::TContexto ctx{.conexao = &banco.connection()};
  ctx.competenciaFolha = &aberta;
  core::TContextoScope escopo(ctx);
  auto nomes = [](std::unique_ptr<db::Query> q) {
    QStringList r;
    for (q->First(); !q->Eof(); q->Next()) r << q->FieldByName("nome").AsString();
    return r.join(',');
  };

  const struct {
    int mes, ano;
    bool historica;
    const char* nomes;
  } casos[] = {
      {4, 2023, true, "Matriz,Filial antiga"},  // the month's payroll snapshot
      {5, 2023, false, "Matriz,Filial,Nova"},   // no snapshot: the live rows
      {0, 2023, false, "Matriz,Filial,Nova"},   // no month: the live table
      {4, 0, false, "Matriz,Filial,Nova"},
  };
  for (const auto& c : casos) {
    bool historica = !c.historica;
    EXPECT_EQ(nomes(getHierarquiasEpoca(c.mes, c.ano, historica)), c.nomes) << c.mes << "/" << c.ano;
    EXPECT_EQ(historica, c.historica) << c.mes << "/" << c.ano;
  }
}
