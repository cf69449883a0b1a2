// The department screens' controls as the validators see them once the
// desktop has set them at start-up.
#include "ui/validation/uControlesDepartamentoValidacao.h"

#include "core/base/Constantes.h"
#include "core/base/Contexto.h"
#include "fixtures/QStringPrinter.h"
#include "fixtures/ScratchSchemaTest.h"

#include <gtest/gtest.h>

using namespace kelpo;
using namespace kelpo::ui;

namespace {

class ControlesDepartamentoValidacao : public test::ScratchSchemaTest {
 protected:
  void SetUp() override {
    core::MASK_DEPARTAMENTO = QStringLiteral("99\\.999;0; ");
    c.Execute(QStringLiteral(R"(
      create table fp_eventos (codigo varchar(3), nome varchar(40), tipo char(1));
      create table configuracoes (vagaDeptoFuncionario int, vagaDeptoEstagiario int, vagaDeptoDiretor int,
        vagaDeptoAutonomo int, vagaDeptoEstatutario int, vagaDeptoAposentado int, vagaDeptoPensionista int,
        efetuaControleVagasDepto char(1), regimeEmpresa char(1));
      insert into configuracoes values (1, 1, 0, 1, 1, 1, 1, 'S', null);
      create table cs_parametros_gerais (salarioCargoDepartamento char(1), controleCargoDepartamento char(1),
        bloquearCargoDepartamento char(1), eventosCargoDepartamento char(1), controleLotacaoCargo char(1));
      insert into cs_parametros_gerais values ('1', '1', '0', '0', '0');
      create table cs_salarios_steps (id int, valor_step1 numeric(15,2), valor_step2 numeric(15,2));
      create table cargos_departamentos (id int, codDepartamento varchar(20), codCargo varchar(10),
        controlarEventos int, salarioMaximo numeric(15,2), idClasseTabela int, numeroStep int, numVagas int);
      insert into cargos_departamentos values (1, '01', '10', 1, 4000, null, null, null),
        (3, '02', '30', 0, null, null, null, 0);
      create table departamentos (codigo varchar(20), nome varchar(40), numvagas int);
      insert into departamentos values ('01', 'Produção', 2), ('02', 'Vendas', null);
      create table cargos (codigo varchar(10), nome varchar(40));
      insert into cargos values ('10', 'Operador'), ('30', 'Vendedor');
      create table pessoas (id int, codDepartamento varchar(20), codCargo varchar(10), idGrupoPagamento int,
        tipoPessoa char(1), inativo char(1), dataRescisao date);
      insert into pessoas values (1, '01', '10', 7, 'F', '0', null), (2, '01', '10', 7, 'F', '0', null),
        (3, '01', '10', 7, 'E', '0', null);
    )"));
  }
  void TearDown() override {
    core::MASK_DEPARTAMENTO = mascara;
    registrarControlesDepartamento({});
  }
  QString mascara = core::MASK_DEPARTAMENTO;
  core::TContexto ctx{.conexao = &c};
  core::TContextoScope escopo{ctx};
};

}  // namespace

TEST_F(ControlesDepartamentoValidacao, StartUpHandsTheDepartmentControlsToTheValidators) {
  EXPECT_EQ(criarControlesDepartamento(), nullptr);
  registrarControlesDepartamentoPadrao();
  auto controles = criarControlesDepartamento();
  ASSERT_NE(controles, nullptr);

  controles->setDepartamento(QStringLiteral("02"), {});
  controles->setCargo(QStringLiteral("10"), {});
  controles->refresh();
  QStringList erros, avisos;
  controles->putResultadosTratados(erros, avisos, 0, -1, {}, 0, 0, 0, controles->validarCargoDepartamento());
  EXPECT_EQ(erros, QStringList{"Cargo 10 - Operador não autorizado para o departamento 02 - Vendas"});

  // Two vacancies, three occupants: the totals keep their places.
  controles->setDepartamento(QStringLiteral("01"), {});
  int ocupadas = -1, vagas = -1;
  const int r =
      controles->validarVagasDepartamento(QStringLiteral("I"), QStringLiteral("F"), ocupadas, vagas);
  EXPECT_EQ(vagas * 10 + ocupadas, 23);
  erros.clear();
  controles->putResultadosTratados(erros, avisos, 0, -1, {}, ocupadas, vagas, 0, r);
  EXPECT_EQ(erros, QStringList{"Número máximo de vagas já atingido para este departamento. Total de vagas: 2 "
                               "Total ocupado: 3."});
  EXPECT_TRUE(avisos.isEmpty());
}
