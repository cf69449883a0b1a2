// Positions, vacancies and salary limits of a department, and the messages
// the results become.
#include "core/base/Constantes.h"
#include "core/base/Contexto.h"
#include "core/util/Item.h"
#include "ui/departamento/uControlesDepartamento.h"

#include "fixtures/QStringPrinter.h"
#include "fixtures/ScratchSchemaTest.h"

#include <gtest/gtest.h>

using namespace kelpo;
using namespace kelpo::ui::departamento;
using rtl::Currency;

namespace {

class ControlesDepartamento : public test::ScratchSchemaTest {
 protected:
  void SetUp() override {
    core::MASK_DEPARTAMENTO = QStringLiteral("99\\.999;0; ");
    c.Execute(QStringLiteral(R"(
      create table fp_eventos (codigo varchar(3), nome varchar(40), tipo char(1));
      insert into fp_eventos values ('001', 'Salário', 'V'), ('900', 'INSS', 'D');
      create table configuracoes (vagaDeptoFuncionario int, vagaDeptoEstagiario int, vagaDeptoDiretor int,
        vagaDeptoAutonomo int, vagaDeptoEstatutario int, vagaDeptoAposentado int, vagaDeptoPensionista int,
        efetuaControleVagasDepto char(1), regimeEmpresa char(1));
      insert into configuracoes values (1, 1, 0, 1, 1, 1, 1, 'S', null);
      create table cs_parametros_gerais (salarioCargoDepartamento char(1), controleCargoDepartamento char(1),
        bloquearCargoDepartamento char(1), eventosCargoDepartamento char(1), controleLotacaoCargo char(1));
      insert into cs_parametros_gerais values ('1', '1', '0', '0', '0');
      create table cs_salarios_steps (id int, valor_step1 numeric(15,2), valor_step2 numeric(15,2));
      insert into cs_salarios_steps values (1, 1500, 2500);
      create table cargos_departamentos (id int, codDepartamento varchar(20), codCargo varchar(10),
        controlarEventos int, salarioMaximo numeric(15,2), idClasseTabela int, numeroStep int, numVagas int);
      insert into cargos_departamentos values
        (1, '01', '10', 1, 4000, null, null, null),
        (2, '01', '20', 0, null, 1, 2, 2),
        (3, '02', '30', 0, null, null, null, 0);
      create table departamentos (codigo varchar(20), nome varchar(40), numvagas int);
      insert into departamentos values ('01', 'Produção', 3), ('02', 'Vendas', null), ('03', 'Diretoria', 0),
        ('04', 'Vazio', 1);
      create table cargos (codigo varchar(10), nome varchar(40));
      insert into cargos values ('10', 'Operador'), ('20', 'Técnico'), ('30', 'Vendedor');
      create table pessoas (id int, codDepartamento varchar(20), codCargo varchar(10), idGrupoPagamento int,
        tipoPessoa char(1), inativo char(1), dataRescisao date);
      insert into pessoas values
        (1, '01', '10', 7, 'F', '0', null), (2, '01', '20', 7, 'F', '0', null), (3, '01', '20', 7, 'E', '0', null),
        (4, '01', '10', 7, 'F', '1', null), (5, '01', '10', 7, 'F', '0', '2024-01-01'), (6, '01', '10', 7, 'C', '0', null),
        (7, '03', '30', 7, 'D', '0', null);
    )"));
  }
  void TearDown() override { core::MASK_DEPARTAMENTO = mascara; }
  QString textos(const rtl::TStringList& l) {
    QStringList r;
    for (int i = 0; i < l.Count(); ++i) {
      const auto* item = std::any_cast<std::shared_ptr<core::TItem>>(&l.Objects(i));
      r << (item ? (*item)->getCodigo() + ":" : QString()) + l.Strings(i);
    }
    return r.join('|');
  }
  QString mascara = core::MASK_DEPARTAMENTO;
  core::TContexto ctx{.conexao = &c};
  core::TContextoScope escopo{ctx};
};

}  // namespace

TEST_F(ControlesDepartamento, PositionsAllowedInADepartment) {
  TControlesDepartamento cd;
  const struct {
    const char *departamento, *cargo;
    TResultadoControleDepartamento esperado;
  } casos[] = {
      {"01", "10", {}},
      {"02", "10", {rdCargoNaoAutorizado}},  // position 10 has pairs elsewhere only
      {"05", "99", {}},                      // neither occurs anywhere: not controlled
      {"", "10", {rdCargoNaoAutorizado}},    // not "department not informed"
      {"01", "99", {rdCargoNaoAutorizado}},
  };
  for (const auto& k : casos) {
    cd.setDepartamento(k.departamento);
    cd.setCargo(k.cargo);
    EXPECT_EQ(cd.validarCargoDepartamento().bits(), k.esperado.bits()) << k.departamento << "/" << k.cargo;
  }
  cd.setDepartamento("02");
  cd.setCargo("10");
  EXPECT_TRUE(cd.controlaCargoDepartamento());
  rtl::TStringList erros, avisos;
  cd.putResultadosTratados(erros, avisos, cd.validarCargoDepartamento(), {}, 0, 0);
  EXPECT_EQ(textos(erros), u"010:Cargo 10 - Operador não autorizado para o departamento 02 - Vendas"_qs);
  cd.setCargo("99");
  EXPECT_FALSE(cd.controlaCargoDepartamento());

  cd.setCargoDepartamentoGPPessoa(2);
  EXPECT_EQ(cd.codCargo(), "20");
  EXPECT_EQ(cd.getNomeDepartamento(), u"Produção"_qs);
  EXPECT_EQ(cd.idGrupoPagamento(), 7);
  cd.setCargoDepartamentoGPPessoa(99);
  EXPECT_EQ(cd.codDepartamento() + cd.codCargo(), "");
}

TEST_F(ControlesDepartamento, SalaryLimitOfThePair) {
  TControlesDepartamento cd;
  cd.setDepartamento("01");
  cd.setCargo("10");
  EXPECT_TRUE(cd.controlaSalarioMaximo());
  Currency salario(5000);
  const auto r = cd.validarSalarioCargoDepartamento(salario);
  EXPECT_EQ(r.bits(), TResultadoControleDepartamento{rdLimiteSalarioExcedido}.bits());
  EXPECT_EQ(salario, Currency(4000));
  rtl::TStringList erros, avisos;
  cd.putResultadosTratados(erros, avisos, r, salario, 0, 0);
  EXPECT_EQ(textos(erros),
            u"100:O salário excede o limite definido na lotação de cargos por departamento (R$4.000,00)"_qs);

  cd.setCargo("20");  // no maximum: the amount of step 2
  salario = Currency(3000);
  EXPECT_TRUE(cd.validarSalarioCargoDepartamento(salario).contem(rdLimiteSalarioExcedido));
  EXPECT_EQ(salario, Currency(2500));
  cd.setDepartamento("02");
  cd.setCargo("30");  // neither maximum nor step
  salario = Currency(99999);
  EXPECT_TRUE(cd.validarSalarioCargoDepartamento(salario).vazio());
  cd.setDepartamento(" ");
  EXPECT_EQ(cd.validarSalarioCargoDepartamento(salario).bits(),
            TResultadoControleDepartamento{rdDepartamentoNaoInformado}.bits());

  c.Execute(QStringLiteral("update cs_parametros_gerais set salarioCargoDepartamento = '0'"));
  cd.refresh();
  rtl::TStringList e2, a2;
  cd.putResultadosTratados(e2, a2, {rdLimiteSalarioExcedido}, {}, 0, 0);
  EXPECT_EQ(textos(a2), u"100:O salário excede o limite definido na lotação de cargos por departamento"_qs);
}

TEST_F(ControlesDepartamento, VacanciesOfADepartment) {
  TControlesDepartamento cd;
  cd.setDepartamento("01");
  cd.setCargo("10");
  int vagas = -1, ocupado = -1;
  // Three vacancies, three active persons (the others are inactive, terminated or never counted).
  auto r = cd.validarVagasDepartamento("I", "F", vagas, ocupado);
  EXPECT_EQ(r.bits(), TResultadoControleDepartamento{rdNumeroMaximoDeVagasAtingido}.bits());
  EXPECT_EQ(vagas * 10 + ocupado, 33);
  rtl::TStringList erros, avisos;
  cd.putResultadosTratados(erros, avisos, r, {}, vagas, ocupado);
  EXPECT_EQ(
      textos(erros),
      u"005:Número máximo de vagas já atingido para este departamento. Total de vagas: 3 Total ocupado: 3."_qs);
  EXPECT_TRUE(cd.validarVagasDepartamento("A", "F", vagas, ocupado).vazio());  // a change of one of them
  EXPECT_TRUE(cd.validarVagasDepartamento("I", "C", vagas, ocupado).vazio());  // never counted

  c.Execute(QStringLiteral("update configuracoes set efetuaControleVagasDepto = 'N'"));
  cd.refresh();
  r = cd.validarVagasDepartamento("I", "F", vagas, ocupado);
  EXPECT_EQ(r.bits(), TResultadoControleDepartamento{rdLimiteVagasExcedido}.bits());
  rtl::TStringList e2, a2;
  cd.putResultadosTratados(e2, a2, r, {}, 0, 0);
  EXPECT_EQ(textos(a2), "Limite de vagas excedido");

  cd.setDepartamento("03");  // no vacancy and "N": no control
  EXPECT_TRUE(cd.validarVagasDepartamento("I", "F", vagas, ocupado).vazio());
  c.Execute(QStringLiteral("update configuracoes set efetuaControleVagasDepto = 'S'"));
  cd.refresh();
  EXPECT_TRUE(cd.validarVagasDepartamento("I", "F", vagas, ocupado).contem(rdNumeroMaximoDeVagasAtingido));
  EXPECT_TRUE(cd.validarVagasDepartamento("I", "D", vagas, ocupado).vazio());  // directors' flag is 0

  // A public employer with directors counted: the director is controlled but never an occupant.
  c.Execute(QStringLiteral("update configuracoes set regimeEmpresa = 'P', vagaDeptoDiretor = 1"));
  cd.refresh();
  cd.setDepartamento("04");
  c.Execute(QStringLiteral("update pessoas set codDepartamento = '04' where id = 7"));
  EXPECT_TRUE(cd.validarVagasDepartamento("I", "D", vagas, ocupado).vazio());

  cd.setDepartamento("09");
  EXPECT_EQ(cd.validarVagasDepartamento("I", "F", vagas, ocupado).bits(),
            TResultadoControleDepartamento{rdDepartamentoNaoEncontrado}.bits());
  cd.setDepartamento("");
  EXPECT_TRUE(cd.validarVagasDepartamento("I", "F", vagas, ocupado).contem(rdDepartamentoNaoInformado));
  c.Execute(QStringLiteral("drop table departamentos"));
  cd.setDepartamento("01");
  EXPECT_EQ(cd.validarVagasDepartamento("I", "F", vagas, ocupado).bits(),
            TResultadoControleDepartamento{rdErro}.bits());
}

TEST_F(ControlesDepartamento, VacanciesOfAPositionInADepartment) {
  c.Execute(QStringLiteral("update cs_parametros_gerais set controleLotacaoCargo = '1'"));
  TControlesDepartamento cd;
  cd.setDepartamento("01");
  cd.setCargo("20");
  int vagas = 0, ocupado = 0;
  // Two vacancies, two occupied: an admission is refused, a change passes.
  EXPECT_EQ(cd.validarVagasDepartamento("I", "F", vagas, ocupado).bits(),
            TResultadoControleDepartamento{rdNumeroMaximoDeVagasCargoDep}.bits());
  EXPECT_EQ(vagas * 10 + ocupado, 22);
  EXPECT_TRUE(cd.validarLotacaoCargoDepartamento("A", vagas, ocupado).vazio());
  cd.setDepartamento("02");
  cd.setCargo("30");  // no vacancy at all: every person refused
  EXPECT_TRUE(cd.validarLotacaoCargoDepartamento("A", vagas, ocupado).contem(rdNumeroMaximoDeVagasCargoDep));
  rtl::TStringList erros, avisos;
  cd.putResultadosTratados(erros, avisos, {rdNumeroMaximoDeVagasCargoDep, rdErro}, {}, 0, 0);
  EXPECT_EQ(textos(erros),
            u"Ocorreu um erro de gravação|001:Número máximo de vagas já atingido para este cargo "
            u"neste departamento. Total de vagas: 0 Total ocupado: 0."_qs);
}
