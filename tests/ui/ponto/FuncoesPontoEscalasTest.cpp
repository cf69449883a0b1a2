// Work scales set for a period, the change refused or shortened by periods
// and hour-bank payments, and the copy and swap of two persons' scales.
#include "core/base/Contexto.h"
#include "ui/ponto/uFuncoesPontoEscalas.h"

#include "fixtures/QStringPrinter.h"
#include "fixtures/ScratchSchemaTest.h"

#include <gtest/gtest.h>

using namespace kelpo;
using namespace kelpo::ui::ponto;
using rtl::EncodeDate;

namespace {

class Tela : public core::TInteracaoSemTela {
 public:
  bool ocorrencias(const core::TListaOcorrencias* erros, const core::TListaOcorrencias* avisos,
                   const core::TListaOcorrencias*, const QString&, bool) override {
    for (const auto* lista : {erros, avisos})
      if (lista)
        for (const auto& o : *lista) mostradas << o.texto + ": " + o.detalhes.join(" / ");
    return false;
  }
  QStringList mostradas;
};

class Escalas : public test::ScratchSchemaTest {
 protected:
  void SetUp() override {
    c.Execute(QStringLiteral(R"(
      create table pt_pessoas_escalas (id serial primary key, idPessoa int, codEscala varchar(10), dataInicio date);
      insert into pt_pessoas_escalas (idPessoa, codEscala, dataInicio) values
        (1, 'A', '2024-04-01'), (2, 'C', '2024-04-01'), (2, 'D', '2024-05-06'), (3, 'A', '2024-04-01'),
        (4, 'A', '2024-04-01');
      create table pessoas (id int, codigo varchar(10), nome varchar(40), codDepartamento varchar(10),
        codCargo varchar(10), codFuncao varchar(10), dataAdmissao date, dataRescisao date, idGrupoBatimento int);
      insert into pessoas values (1, '001', 'Ana', '01', '10', 'F1', '2020-01-01', null, 1),
        (2, '002', 'Bia', '01', '20', 'F1', '2020-01-01', null, 1), (3, '003', 'Cid', '02', '10', 'F1', '2020-01-01', null, 2),
        (4, '004', 'Dan', '02', '10', 'F1', '2020-01-01', null, 2);
      create table pt_bh_movimentacoes (idPessoa int, dataBanco date, dataPagamento date, qtdHorasPagas numeric);
      create table pt_turmas_pessoas (idTurma int, idPessoa int, idPessoaSubst int);
      create table pt_grupos_batimentos (id int, nome varchar(40));
      insert into pt_grupos_batimentos values (1, 'Fábrica'), (2, 'Loja');
      create table pt_periodos (id int, idGrupoBatimento int, dataInicio date, dataFim date, fechado char(1),
        bloqueado char(1));
      insert into pt_periodos values (1, 1, '2024-05-01', '2024-05-31', '0', '0'), (2, 2, '2024-05-01', '2024-05-31', '0', '0');
      create table pt_periodos_pessoas (id int, idPeriodo int, idPessoa int, bloqueado char(1));
      insert into pt_periodos_pessoas values (10, 1, 1, '0'), (11, 1, 2, '0'), (12, 2, 3, '0'), (13, 2, 4, '0');
    )"));
  }
  QString escalas(int pessoa) {
    return texto(
        QStringLiteral("select string_agg(codEscala || '@' || to_char(dataInicio, 'DD/MM'), ' ' order by "
                       "dataInicio, id) from pt_pessoas_escalas where idPessoa = %1")
            .arg(pessoa));
  }
  Tela tela;
  core::TContexto ctx{.conexao = &c, .interacao = &tela};
  core::TContextoScope escopo{ctx};
};

}  // namespace

TEST_F(Escalas, AScaleForAPeriodAndTheOldOneAfterIt) {
  EXPECT_TRUE(SetEscalaColaborador(1, EncodeDate(2020, 1, 1), {}, EncodeDate(2024, 5, 1),
                                   EncodeDate(2024, 5, 10), "B"));
  EXPECT_EQ(escalas(1), "A@01/04 B@01/05 A@11/05");
  // Admitted on day 5: from day 5; admitted after the end: nothing.
  EXPECT_TRUE(SetEscalaColaborador(3, EncodeDate(2024, 5, 5), {}, EncodeDate(2024, 5, 1),
                                   EncodeDate(2024, 5, 10), "B"));
  EXPECT_EQ(escalas(3), "A@01/04 B@05/05 A@11/05");
  EXPECT_FALSE(SetEscalaColaborador(4, EncodeDate(2024, 5, 11), {}, EncodeDate(2024, 5, 1),
                                    EncodeDate(2024, 5, 10), "B"));
  EXPECT_EQ(escalas(4), "A@01/04");
  // Terminated on the last day: no scale comes back; later: it does.
  EXPECT_TRUE(SetEscalaColaborador(4, EncodeDate(2020, 1, 1), EncodeDate(2024, 5, 10), EncodeDate(2024, 5, 1),
                                   EncodeDate(2024, 5, 10), "B"));
  EXPECT_EQ(escalas(4), "A@01/04 B@01/05");
  // Two rows at the start become one; a change planned for the next day is kept.
  c.Execute(
      QStringLiteral("insert into pt_pessoas_escalas (idPessoa, codEscala, dataInicio) values"
                     " (1, 'X', '2024-05-01'), (1, 'Y', '2024-05-21')"));
  EXPECT_TRUE(SetEscalaColaborador(1, EncodeDate(2020, 1, 1), {}, EncodeDate(2024, 5, 1),
                                   EncodeDate(2024, 5, 20), "C"));
  EXPECT_EQ(escalas(1), "A@01/04 C@01/05 Y@21/05");
}

TEST_F(Escalas, PaymentsAndPeriodsRefuseOrShorten) {
  c.Execute(
      QStringLiteral("insert into pt_bh_movimentacoes values (1, '2024-05-05', '2024-05-10', 2),"
                     " (3, '2024-05-03', '2024-05-04', -1.5)"));
  TFiltrosSubstituicao filtros;
  EXPECT_TRUE(
      MudarEscalaColaborador(tsColetiva, 0, EncodeDate(2024, 5, 1), EncodeDate(2024, 5, 10), "B", &filtros));
  EXPECT_FALSE(filtros.consultaVazia);
  EXPECT_EQ(escalas(1), "A@01/04");                  // paid on the last day: refused
  EXPECT_EQ(escalas(3), "A@01/04 B@05/05 A@11/05");  // paid on day 4: from day 5
  EXPECT_EQ(escalas(2), "C@01/04 B@01/05 D@11/05");
  EXPECT_EQ(
      tela.mostradas,
      (QStringList{
          u"001 - Ana: A escala não pôde ser modificada. / Existem pagamentos no banco de horas efetuados "
          u"no dia 10/05/2024 que estão em choque com a data fim informada para a nova escala"_qs,
          u"003 - Cid: A escala foi modificada parcialmente. / Por conta de pagamentos no banco de horas "
          u"efetuados dentro do período, no dia 04/05/2024, a data inicial informada foi modificada "
          u"para o dia 05/05/2024"_qs}));

  tela.mostradas.clear();
  c.Execute(
      QStringLiteral("update pt_periodos set fechado = '1' where id = 2;"
                     "update pt_periodos_pessoas set bloqueado = '1' where id = 11"));
  filtros.txtCodigoCargo = QStringLiteral(" 10 ");
  // Ana's scale changes; Cid's and Dan's period is closed.
  EXPECT_TRUE(
      MudarEscalaColaborador(tsColetiva, 0, EncodeDate(2024, 5, 12), EncodeDate(2024, 5, 15), "E", &filtros));
  EXPECT_EQ(escalas(1), "A@01/04 E@12/05 A@16/05");
  EXPECT_EQ(escalas(4), "A@01/04 B@01/05 A@11/05");
  EXPECT_EQ(tela.mostradas.size(), 1);
  EXPECT_TRUE(tela.mostradas.value(0).startsWith(u"O período abaixo encontra-se fechado ou bloqueado"_qs));
  EXPECT_TRUE(
      tela.mostradas.value(0).endsWith(u"Grupo de batimento: Loja / Status: Fechado / Período: 01/05/2024 - "
                                       u"31/05/2024. "_qs));

  filtros.txtCodigoCargo = QStringLiteral("99");
  EXPECT_FALSE(
      MudarEscalaColaborador(tsColetiva, 0, EncodeDate(2024, 5, 12), EncodeDate(2024, 5, 15), "E", &filtros));
  EXPECT_TRUE(filtros.consultaVazia);
  EXPECT_EQ(tela.mensagens().last(), "Nenhum colaborador encontrado com os filtros selecionados!");
}

TEST_F(Escalas, CopyAndSwap) {
  // Ana (A) gets Bia's scales of 1-10 May: C, then D from the 6th; A again on the 11th.
  EXPECT_TRUE(CopiarEscalaIndividual(2, 1, EncodeDate(2024, 5, 1), EncodeDate(2024, 5, 10), false));
  EXPECT_EQ(escalas(1), "A@01/04 C@01/05 D@06/05 A@11/05");

  c.Execute(QStringLiteral("update pt_pessoas_escalas set codEscala = 'Z' where idPessoa = 4"));
  EXPECT_TRUE(TrocarEscalaIndividual(3, 4, EncodeDate(2024, 5, 1), EncodeDate(2024, 5, 10)));
  EXPECT_EQ(escalas(4), "Z@01/04 A@01/05 Z@11/05");
  EXPECT_EQ(escalas(3), "A@01/04 Z@01/05 A@11/05");

  // A blocked destination: refused with its reason, nothing written.
  c.Execute(QStringLiteral("update pt_periodos_pessoas set bloqueado = '1' where id = 11"));
  EXPECT_FALSE(CopiarEscalaIndividual(1, 2, EncodeDate(2024, 5, 1), EncodeDate(2024, 5, 10), false));
  EXPECT_EQ(escalas(2), "C@01/04 D@06/05");
  EXPECT_EQ(tela.mostradas.last(),
            u"Não é possível substituir a escala do colaborador: : Colaborador bloqueado / Grupo de "
            u"batimento: Fábrica / "
            u"Período: 01/05/2024 - 31/05/2024. "_qs);

  // A failure after partial writes undoes them.
  c.Execute(QStringLiteral(R"(
      create function recusa() returns trigger language plpgsql as $$
        begin if new.codEscala = 'D' then raise exception 'recusado'; end if; return new; end $$;
      create trigger t_recusa before insert on pt_pessoas_escalas for each row execute function recusa())"));
  const QString antes = escalas(4);
  EXPECT_FALSE(CopiarEscalaIndividual(2, 4, EncodeDate(2024, 5, 1), EncodeDate(2024, 5, 10), false));
  EXPECT_EQ(escalas(4), antes);
}
