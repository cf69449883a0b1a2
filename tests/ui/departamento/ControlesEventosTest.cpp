// Payroll events allowed to a position in a department, their maxima and
// grants, and the findings of a calculation.
#include "core/base/Constantes.h"
#include "core/base/Contexto.h"
#include "core/db/uCompetencia.h"
#include "core/util/Item.h"
#include "ui/departamento/uControlesDepartamento.h"

#include "fixtures/QStringPrinter.h"
#include "fixtures/ScratchSchemaTest.h"

#include <gtest/gtest.h>

using namespace kelpo;
using namespace kelpo::ui::departamento;
using rtl::Currency;

namespace {

class ControlesEventos : public test::ScratchSchemaTest {
 protected:
  void SetUp() override {
    core::MASK_DEPARTAMENTO = QStringLiteral("99\\.999;0; ");
    c.Execute(QStringLiteral(R"(
      create table fp_eventos (codigo varchar(3), nome varchar(40), tipo char(1));
      insert into fp_eventos values ('001', 'Salário', 'V'), ('002', 'Gratificação', 'V'), ('003', 'DSR', 'V'),
        ('004', 'Prêmio', 'V'), ('900', 'INSS', 'D');
      create table configuracoes (efetuaControleVagasDepto char(1));
      create table cs_parametros_gerais (eventosCargoDepartamento char(1));
      insert into cs_parametros_gerais values ('1');
      create table cs_salarios_steps (id int);
      create table cargos_departamentos (id int, codDepartamento varchar(20), codCargo varchar(10),
        controlarEventos int, salarioMaximo numeric(15,2), idClasseTabela int, numeroStep int, numVagas int);
      insert into cargos_departamentos values (1, '01', '10', 1, null, null, null, 1), (2, '01', '20', 1, null, null, null, 0),
        (3, '01', '30', 0, null, null, null, 0), (4, '02', '10', 1, null, null, null, 5);
      create table eventos_cargos_departamentos (idCargosDepartamentos int, codEvento varchar(3), valorMaximo numeric(15,2));
      insert into eventos_cargos_departamentos values (1, '001', 500), (1, '002', 0);
      create table cs_autorizacao_criticas (idCompetencia int, codDepartamento varchar(20), codCargo varchar(10),
        codEvento varchar(3), codCritica varchar(3), autorizado char(1), valorCalculado numeric(15,2));
      create table fp_grupos_pagamento_eventos (idGrupoPagamento int, evento varchar(3));
      create table fp_evento_dsr (idGrupoPagamento int, evento varchar(3), eventoFeriado varchar(3));
      insert into fp_evento_dsr values (7, '003', null);
      create table departamentos (codigo varchar(20), nome varchar(40));
      insert into departamentos values ('01', 'Produção'), ('02', 'Vendas');
      create table cargos (codigo varchar(10), nome varchar(40));
      insert into cargos values ('10', 'Operador'), ('20', 'Técnico'), ('30', 'Auxiliar');
      create table pessoas (id int, codDepartamento varchar(20), codCargo varchar(10), idGrupoPagamento int,
        inativo char(1), dataRescisao date);
      insert into pessoas values (1, '01', '10', 7, '0', null), (2, '01', '10', 7, '0', null), (3, '01', '20', 7, '0', null),
        (4, '01', '30', 7, '0', null);
      create table fp_processos (id int, idCompetencia int, idGrupoPagamento int);
      insert into fp_processos values (50, 3, 7);
      create table fp_calculado (idProcesso int, idPessoa int, evento varchar(3), valor numeric(15,2), origem varchar(3));
      insert into fp_calculado values (50, 1, '001', 500, 'fol'), (50, 2, '001', 450, 'fol'), (50, 1, '004', 10, 'fol'),
        (50, 1, '001', 999, 'fer'), (50, 1, '003', 30, 'fol'), (50, 1, '900', 99, 'fol');
      create table fp_calculado_criticas (idPessoa int, idProcesso int, idCompetencia int, codDepartamento varchar(20),
        codCargo varchar(10), tipoCritica char(1), descricaoCritica varchar(255), codCritica varchar(3));
    )"));
    competencia.setId(3);
    ctx.competenciaFolha = &competencia;
  }
  void TearDown() override { core::MASK_DEPARTAMENTO = mascara; }
  static QString textos(const rtl::TStringList& l) {
    QStringList r;
    for (int i = 0; i < l.Count(); ++i) {
      r << l.Strings(i);
      if (const auto* detalhes = std::any_cast<QStringList>(&l.Objects(i))) r << "  " + detalhes->join("; ");
    }
    return r.join('|');
  }
  QString mascara = core::MASK_DEPARTAMENTO;
  core::TCompetencia competencia;
  core::TContexto ctx{.conexao = &c};
};

}  // namespace

TEST_F(ControlesEventos, AllowedEventsAndTheirMaxima) {
  core::TContextoScope escopo(ctx);
  TControlesDepartamento cd;
  cd.setDepartamento("01");
  cd.setCargo("10");
  cd.setIdGrupoPagamento(7);
  EXPECT_TRUE(cd.validarEventoAutorizado("001").vazio());
  EXPECT_TRUE(cd.validarEventoAutorizado("003").vazio());  // the group's DSR event
  EXPECT_TRUE(cd.validarEventoAutorizado("900").vazio());  // not an earnings event
  EXPECT_TRUE(cd.validarEventoAutorizado("004").contem(rdEventoNaoAutorizado));
  cd.setIdGrupoPagamento(0);
  EXPECT_TRUE(cd.validarEventoAutorizado("003").contem(rdEventoNaoAutorizado));
  cd.setCargo("20");  // controlled, nothing configured: everything allowed
  EXPECT_TRUE(cd.validarEventoAutorizado("004").vazio());

  cd.setCargo("10");
  cd.setIdCompetencia(3);
  Currency valor(800);
  EXPECT_EQ(cd.validarEvento("001", valor).bits(),
            TResultadoControleDepartamento{rdEventoLimiteExcedido}.bits());
  EXPECT_EQ(valor, Currency(500));
  valor = Currency(800);
  EXPECT_TRUE(cd.validarValorEventoAutorizado("002", valor, false).vazio());  // maximum 0: none
  c.Execute(
      QStringLiteral("insert into cs_autorizacao_criticas values (3, '01', '10', '001', '200', '1', 900)"));
  EXPECT_TRUE(cd.validarValorEventoAutorizado("001", valor, false).vazio());  // within the grant
  EXPECT_FALSE(cd.validarValorEventoAutorizado("001", valor, true).vazio());  // above the configured maximum

  rtl::TStringList erros, avisos;
  valor = Currency(800);
  const TResultadoControleDepartamento acima = cd.validarValorEventoAutorizado("001", valor, true);
  cd.putResultadosTratados(erros, avisos, acima, {}, 0, 0, "001", Currency(800), valor);
  EXPECT_EQ(textos(erros),
            u"Valor limite excedido para o evento 001 - Salário no cargo 10 - Operador e departamento "
            u"01 - Produção  (total: R$800,00 - limite:R$500,00)"_qs);
}

TEST_F(ControlesEventos, CalculatedEarningsOfTheCompetence) {
  core::TContextoScope escopo(ctx);
  TControlesDepartamento cd;
  rtl::TStringList criticas, avisos;
  // 001 totals 950 (the vacation item does not count) over 500; 004 is not allowed.
  EXPECT_TRUE(cd.validarCalculado(criticas, avisos, true));
  EXPECT_EQ(texto("select codEvento, codCritica, autorizado, valorCalculado::text from "
                  "cs_autorizacao_criticas order by 2"),
            "004,050,0,<null>|001,200,0,950.00");
  EXPECT_EQ(textos(criticas),
            u"Evento não autorizado para o cargo 10 - Operador e departamento 01 - Produção:|  004 - Prêmio|"
            u"Valor limite excedido para o evento 001 - Salário no cargo 10 - Operador e departamento 01 - "
            u"Produção "
            u" (total: R$950,00 - limite:R$500,00)"_qs);

  // A grant for 900 is withdrawn by a total of 950; the run recreates the "050" request.
  c.Execute(
      QStringLiteral("update cs_autorizacao_criticas set autorizado = '1', valorCalculado = 900"
                     " where codCritica = '200'"));
  criticas.Clear();
  cd.validarCalculado(criticas, avisos, true);
  EXPECT_EQ(texto("select codEvento, codCritica, autorizado, valorCalculado::text from "
                  "cs_autorizacao_criticas order by 2"),
            "004,050,0,<null>|001,200,0,950.00");
  // Granted for 1000: it stays granted and the value passes.
  c.Execute(
      QStringLiteral("update cs_autorizacao_criticas set autorizado = '1', valorCalculado = 1000"
                     " where codCritica = '200'"));
  criticas.Clear();
  cd.validarCalculado(criticas, avisos, true);
  EXPECT_EQ(
      texto("select autorizado, valorCalculado::text from cs_autorizacao_criticas where codCritica = '200'"),
      "1,950.00");
  EXPECT_EQ(criticas.Count(), 1);  // only the event not allowed
}

TEST_F(ControlesEventos, FindingsOfACalculation) {
  core::TContextoScope escopo(ctx);
  c.Execute(QStringLiteral(
      "insert into pessoas values (5, '01', '20', 7, '0', null), (6, '01', '30', 7, '0', null),"
      " (7, '02', '10', 7, '0', null)"));
  TControlesDepartamento cd;
  cd.setIdProcesso(50);
  cd.setIdCompetencia(3);
  rtl::TStringList criticas;
  cd.validarVagasCargosExcedidos(criticas, true);
  // Three positions of department 01 over their vacancies; department 02 is within them.
  EXPECT_EQ(textos(criticas),
            u"Cargos com total de vagas excedidos por departamento.|Departamento: 01 - Produção|"
            u"  Cargo: 30 - Auxiliar. Vagas definidas: 0 Vagas ocupadas: 2; "
            u"Cargo: 10 - Operador. Vagas definidas: 1 Vagas ocupadas: 2; "
            u"Cargo: 20 - Técnico. Vagas definidas: 0 Vagas ocupadas: 2"_qs);
  EXPECT_EQ(
      texto("select count(*), min(codCritica), min(tipoCritica), count(idPessoa) from fp_calculado_criticas"),
      "3,001,C,0");

  rtl::TStringList erros, avisos;
  erros.AddObject("com código", std::make_shared<core::TItem>("100", "salário acima"));
  erros.Add("sem código");
  avisos.AddObject("aviso", std::make_shared<core::TItem>("010", "cargo"));
  cd.salvarCriticasCalculo(erros, avisos, 50, 4);
  EXPECT_EQ(
      texto("select tipoCritica, codCritica, descricaoCritica from fp_calculado_criticas where idPessoa = 4"
            " order by 1"),
      u"A,010,cargo|C,100,salário acima"_qs);
  TControlesDepartamento semProcesso;
  semProcesso.addCritica("C", "nada", "001", 1);
  EXPECT_EQ(texto("select count(*) from fp_calculado_criticas where idPessoa = 1"), "0");
}
