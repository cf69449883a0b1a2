// Payroll, time, health and benefit lists read from PostgreSQL.
#include "core/base/Contexto.h"
#include "core/db/uCompetencia.h"
#include "core/dictionary/Database.h"
#include "core/dictionary/DicionarioPublicado.h"
#include "core/dictionary/EstruturaAbstract.h"
#include "core/dictionary/Tabela.h"
#include "core/util/Item.h"
#include "core/util/WrapperClasses.h"
#include "fixtures/QStringPrinter.h"
#include "fixtures/TestDatabase.h"
#include "platform/db/MemDataSet.h"
#include "platform/db/Query.h"
#include "ui/lists/putBen.h"
#include "ui/lists/putFP.h"
#include "ui/lists/putPTE.h"
#include "ui/lists/putSMT.h"
#include "ui/lists/uProcesso.h"

#include <gtest/gtest.h>

using namespace kelpo;
using namespace kelpo::ui;

namespace {

class ListasBancoFolha : public ::testing::Test {
 protected:
  ListasBancoFolha() {
    using namespace core;
    auto estrutura = std::make_unique<TEstruturaAbstract>();
    TDatabase& db = estrutura->Estrutura();
    auto tabela = [&](const char* nome, std::initializer_list<const char*> campos) {
      auto t = std::make_unique<TTabela>(QString::fromLatin1(nome), QStringLiteral("teste"));
      for (const char* c : campos)
        t->addCampo(
            std::make_unique<TCampo>(QString::fromLatin1(c), QStringLiteral("c"), tcVarchar, 40, tcNull));
      t->enableLog(false);
      db.addTabela(std::move(t));
    };
    tabela("competencias", {"id", "mes", "ano"});
    tabela("sindicatos", {"id", "nome"});
    tabela("pessoas", {"id", "nome"});
    tabela("pessoas_dependentes", {"id", "idPessoa", "nome"});
    tabela("horariotrabalho", {"id", "horario", "entrada", "saida", "intervalo", "horarioFolga"});
    tabela("fp_parametros_gerais", {"agruparProcRegTribDif"});
    tabela("epi_itens", {"unidade"});
    tabela("smt_tabela_exames", {"id", "nome"});
    tabela("beneficios_eventos", {"codBeneficio", "processamento"});
    anterior = publicarDicionario(congelarEstrutura(std::move(estrutura)));
    c.Execute(QStringLiteral(R"(
create table competencias (id int, mes int, ano int);
insert into competencias values (1, 2, 2024), (2, 3, 2024), (3, 12, 2023);
create table sindicatos (id int, nome varchar(40));
insert into sindicatos values (5, 'Comerciários');
create table pessoas (id int, nome varchar(40));
insert into pessoas values (9, 'Ana');
create table pessoas_dependentes (id int, idPessoa int, nome varchar(40));
insert into pessoas_dependentes values (1, 9, 'Zeca'), (2, 9, 'Bia'), (3, 8, 'Outro');
create table horariotrabalho (id int, horario varchar(20), entrada time, saida time, intervalo varchar(10),
  horarioFolga char(1));
insert into horariotrabalho values (4, 'Comercial', '08:00', '17:00', '01:00', '0'), (5, 'Folga', null, null, null, '1');
create table fp_parametros_gerais (agruparProcRegTribDif char(1));
insert into fp_parametros_gerais values ('0');
create table fp_grupos_pagamento (id int, nome varchar(40), tipoFolha char(1));
insert into fp_grupos_pagamento values (1, 'Mensalistas', 'M'), (2, 'Diretoria', 'M');
create table fp_processos (id int, processo varchar(3), idCompetencia int, idGrupoPagamento int,
  dataInicio date, dataFim date, dataPagamento date, dataCalculo timestamp, tipoFolhaComplementar varchar(1),
  fechado char(1), bloqueado char(1), calculado char(1), alterado char(1));
insert into fp_processos values
  (1, 'fol', 2, 1, '2024-03-01', '2024-03-31', '2024-04-05', null, '', '0', '0', '1', '0'),
  (2, 'fol', 2, 2, '2024-03-01', '2024-03-31', '2024-04-05', null, '', '1', '0', '1', '0'),
  (3, 'adt', 2, 1, '2024-03-01', '2024-03-15', '2024-03-20', null, '', '0', '0', '0', '0'),
  (4, 'fol', 1, 1, '2024-02-01', '2024-02-29', '2024-03-05', null, '', '0', '0', '0', '0');
create table pt_grupos_batimentos (id int, nome varchar(40));
insert into pt_grupos_batimentos values (1, 'Fábrica'), (2, 'Escritório');
create table pt_periodos (id int, idCompetencia int, idGrupoBatimento int, idCompetenciaFolha int, dataInicio date,
  dataFim date, fechado char(1), bloqueado char(1), processado char(1));
insert into pt_periodos values (1, 2, 1, 2, '2024-02-16', '2024-03-15', '0', '0', '0'),
  (2, 2, 2, 2, '2024-02-16', '2024-03-15', '1', '0', '0');
create table epi_itens (unidade varchar(5));
insert into epi_itens values ('UN'), ('PAR'), ('UN');
create table smt_tabela_exames (id int, nome varchar(40));
insert into smt_tabela_exames values (1, 'Hemograma'), (2, 'Audiometria');
create table beneficios_eventos (codBeneficio varchar(5), processamento varchar(3));
insert into beneficios_eventos values ('VT', 'f13'), ('VT', 'fol'), ('VT', 'fol');
)"));
    competencia.setId(2);
    competencia.setMesAno(3, 2024);
    ctx.conexao = &c;
    ctx.competenciaFolha = &competencia;
    ctx.competenciaPonto = &competencia;
    escopo = std::make_unique<core::TContextoScope>(ctx);
  }
  ~ListasBancoFolha() override { core::publicarDicionario(std::move(anterior)); }

  static QStringList textos(const rtl::TStringList& l) {
    QStringList r;
    for (int i = 0; i < l.Count(); ++i) r << l[i];
    return r;
  }
  static QStringList textos(const TComboEx& c) {
    QStringList r;
    for (const auto& i : c.itens) r << QStringLiteral("%1|%2").arg(i.indentacao).arg(i.texto);
    return r;
  }

  core::TCompetencia competencia;
  std::shared_ptr<const core::TDatabase> anterior;
  test::ScratchSchema schema;
  db::Connection& c = schema.connection();
  core::TContexto ctx;
  std::unique_ptr<core::TContextoScope> escopo;
};

TEST_F(ListasBancoFolha, CompetencesYearsUnionsDependantsAndTimetables) {
  TComboItens competencias;
  putCompetencias(competencias, true, true);
  EXPECT_EQ(textos(competencias.items),
            QStringList({"- Todas -", "março/2024", "fevereiro/2024", "dezembro/2023"}));
  EXPECT_EQ(competencias.itemIndex, 1);
  EXPECT_EQ(core::getIndiceIntegerWrapper(3, &competencias.items), 3);

  TComboItens anos;
  putAnos(anos);
  EXPECT_EQ(textos(anos.items), QStringList({"2024", "2023"}));
  EXPECT_EQ(anos.itemIndex, 0);
  competencia.setAno(2030);
  putAnos(anos);
  EXPECT_EQ(anos.itemIndex, -1);
  competencia.setAno(2024);

  rtl::TStringList sindicatos;
  putSindicatos(sindicatos, true);
  EXPECT_EQ(textos(sindicatos), QStringList({"Nenhum", "Comerciários"}));
  EXPECT_EQ(core::getCodigo(1, &sindicatos), "5");

  rtl::TStringList dependentes;
  putDependentes(9, dependentes, true);
  EXPECT_EQ(textos(dependentes), QStringList({"Ana", "Bia", "Zeca"}));
  EXPECT_EQ(core::getCodigo(0, &dependentes), "9");

  rtl::TStringList horarios;
  PutHorarioTrabalho(horarios);
  EXPECT_EQ(textos(horarios),
            QStringList({"Nenhum", "ID: 4 - Comercial:  Horário 08:00 às 17:00   Intervalo: 01:00"}));
  EXPECT_EQ(core::getCodigo(0, &horarios), "");
}

TEST_F(ListasBancoFolha, ProcessesOfTheCurrentCompetence) {
  TComboEx todos;
  putProcessos(todos, -1);
  EXPECT_EQ(textos(todos),
            QStringList({"0|Mensalistas - Adiantamento de salário : 01 a 15/03/2024 - Pagto.: mar/2024",
                         "0|Diretoria - Folha mensal : 01 a 31/03/2024 - Pagto.: abr/2024",
                         "0|Mensalistas - Folha mensal : 01 a 31/03/2024 - Pagto.: abr/2024"}));
  TComboEx abertos;
  putProcessosAbertos(abertos, 1);
  EXPECT_EQ(abertos.itens.size(), 2u);
  TComboEx calculados;
  putProcessosEspecificosCalculados(calculados, -1, {"fol", "adt"});
  EXPECT_EQ(calculados.itens.size(), 2u);
  TComboEx especificos;
  putProcessosEspecificos(especificos, -1, {"adt"});
  ASSERT_EQ(especificos.itens.size(), 1u);
  EXPECT_EQ(especificos.itemIndex, 0);

  TComboEx relatorio;
  putProcessosRelatorios(relatorio, {}, -1, false, 0, false);
  EXPECT_EQ(textos(relatorio),
            QStringList({"0|Adiantamento de salário - Mensalistas : 01 a 15/03/2024 - Pagto.: mar/2024",
                         "0|Folha mensal : 01 a 31/03/2024 - Pagto.: abr/2024",
                         "1|Folha mensal - Diretoria : 01 a 31/03/2024 - Pagto.: abr/2024",
                         "1|Folha mensal - Mensalistas : 01 a 31/03/2024 - Pagto.: abr/2024"}));
  // Paid in March: February's payroll and March's advance.
  TComboEx pagos;
  putProcessosRelatorios(pagos, {}, 2, true, 0, false);
  EXPECT_EQ(pagos.itens.size(), 2u);
}

TEST_F(ListasBancoFolha, TimePeriodsOfTheCurrentCompetence) {
  TComboEx todos, abertos;
  ponto::putProcessos(todos, -1);
  EXPECT_EQ(textos(todos),
            QStringList({"0|De 16/02/2024 à 15/03/2024 - Comp. Folha: Março/2024",
                         "1|Escritório: 16/02/2024 à 15/03/2024", "1|Fábrica: 16/02/2024 à 15/03/2024"}));
  ponto::putProcessosAbertor(abertos, -1);
  EXPECT_EQ(textos(abertos), QStringList({"0|Fábrica: 16/02/2024 à 15/03/2024"}));
  EXPECT_EQ(abertos.itemIndex, 0);
}

TEST_F(ListasBancoFolha, HealthAndBenefitLists) {
  rtl::TStringList unidades, exames, processamento, semEventos;
  putTipoUnidade(unidades);
  EXPECT_EQ(textos(unidades), QStringList({"PAR", "UN"}));
  putNaturezaExame(exames);
  EXPECT_EQ(textos(exames), QStringList({"Audiometria", "Hemograma"}));
  putProcessamentoBeneficio(processamento, "VT");
  EXPECT_EQ(textos(processamento), QStringList({"Folha", "13º Salário"}));
  semEventos.Add("antigo");
  putProcessamentoBeneficio(semEventos, "VR");
  EXPECT_EQ(semEventos.Count(), 0);
}

TEST(Justificativas, FillsTheNineRowsOfAClockGroup) {
  db::MemDataSet tmp, grupo;
  for (const char* f : {"descricao", "evento", "campo", "condicao"})
    tmp.AddField(f, rtl::Variant::Type::String);
  tmp.CreateDataSet();
  tmp.Append();
  tmp.FieldByName("descricao").SetAsString("Falta(dia)");
  tmp.FieldByName("evento").SetAsString("velho");
  tmp.Post();
  for (const char* f : {"idJustSemEntrada", "idJustFalta"}) grupo.AddField(f, rtl::Variant::Type::String);
  for (const char* f :
       {"idJustSemSaida", "idJustIntevIrregular", "idJustBatimentoIrregular", "idJustEntradaAtraso",
        "idJustSaidaAntec", "idJustHoraExtra", "idJustHoraExtraIrregular"})
    grupo.AddField(f, rtl::Variant::Type::String);
  grupo.CreateDataSet();
  grupo.Append();
  grupo.FieldByName("idJustSemEntrada").SetAsString("12");
  grupo.FieldByName("idJustFalta").SetAsString("30");
  grupo.Post();
  putJustificativasGruposBatimento(tmp, grupo);
  EXPECT_EQ(tmp.RecordCount(), 9);
  ASSERT_TRUE(tmp.Locate("descricao", rtl::Variant(QStringLiteral("Falta(dia)"))));
  EXPECT_EQ(tmp.FieldByName("evento").AsString(), "30");
  EXPECT_EQ(tmp.FieldByName("campo").AsString(), "idJustFalta");
  ASSERT_TRUE(tmp.Locate("descricao", rtl::Variant(QStringLiteral("Sem marcação de entrada"))));
  EXPECT_EQ(tmp.FieldByName("evento").AsString(), "12");
}

}  // namespace
