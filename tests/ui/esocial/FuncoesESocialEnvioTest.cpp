// Queueing through the stub packages of a database of the test's own, the
// criticism lists, and the removal of a collaborator's unsent events.
#include "core/base/Contexto.h"
#include "core/base/uBrennExceptions.h"
#include "ui/api/ApiAbstractBusiness.h"
#include "ui/esocial/FuncoesESocialEnvio.h"

#include "core/base/Ganchos.h"
#include "core/update/EnvioRegistroESocial.h"

#include "fixtures/QStringPrinter.h"
#include "fixtures/TestDatabase.h"

#include <gtest/gtest.h>

using namespace kelpo;
using namespace kelpo::ui::esocial;
using rtl::EncodeDate;

namespace {

// Keeps what the routines show.
class Tela : public core::TInteracaoSemTela {
 public:
  bool ocorrencias(const core::TListaOcorrencias* erros, const core::TListaOcorrencias* advertencias,
                   const core::TListaOcorrencias*, const QString&, bool) override {
    for (const auto* lista : {erros, advertencias})
      if (lista)
        for (const auto& o : *lista) mostradas << o.texto;
    return !erros || erros->isEmpty();
  }
  QStringList mostradas;
};

class FilaESocial : public ::testing::Test {
 protected:
  void SetUp() override {
    c.Execute(QStringLiteral(R"(
      create table esocial_versao (id int, versao varchar(20), ativo char(1), nomeversaolayout varchar(30));
      create table esocial_protocolo (id int, tabela_kelpo varchar(100), chave_kelpo varchar(60),
        tipo_informacao varchar(3), recibo varchar(60), protocolo varchar(60), codigo_retorno varchar(3),
        tabela_esocial varchar(60), id_esocial int);
      create table criticas_esocial_tmp (chave varchar(20), evento varchar(6) not null, descricao varchar(255),
        tabela_kelpo varchar(100), chave_subcadastro varchar(20));
      create table pessoas (id int, nome varchar(40), codHierarquia varchar(15));
      insert into pessoas values (12, 'Ana', '0101'), (13, 'Bia', '0101');
      create table pessoas_movimentacoes (id int, idPessoa int);
      insert into pessoas_movimentacoes values (500, 12);
      create table chamadas (n serial, rotina text, argumentos text);
      create schema pck_kelpo_esocial;
      create function pck_kelpo_esocial.getDataFaseamentoHierarquia(pCod varchar, pEvento varchar) returns timestamp
        language sql as $$ select case when pCod = '01' then timestamp '2024-05-17' end $$;

      create schema pck_kelpo_esocial_v_s_01_03_00;
      create function pck_kelpo_esocial_v_s_01_03_00.afastamentos_s2230(id integer, out retorno integer)
        language plpgsql as $$ begin
          insert into chamadas (rotina, argumentos) values ('s2230', id::text);
          if id = 99 then
            insert into criticas_esocial_tmp (chave, evento, descricao) values ('-1', 'S-2230', 'Sem CID');
            retorno := -1;
          else retorno := 0; end if;
        end $$;
      create function pck_kelpo_esocial_v_s_01_03_00.cadastrocolaboradorcv(pidcolaborador integer, pevento varchar,
        out pretorno integer) language plpgsql as $$ begin
          insert into chamadas (rotina, argumentos) values ('S.01.03.00', pevento);
          if pidcolaborador = 13 then
            insert into criticas_esocial_tmp (chave, evento, descricao) values ('-1', pevento, 'Falta CPF. '),
              ('-1', pevento, 'Falta PIS.');
            pretorno := -1;
          else pretorno := 0; end if;
        end $$;
      create function pck_kelpo_esocial_v_s_01_03_00.s1000_envio(pcodigo varchar, plimpezabase integer default 0)
        returns void language plpgsql as $$ begin
          insert into chamadas (rotina, argumentos) values ('S1000', pcodigo || '/' || plimpezabase);
          insert into criticas_esocial_tmp (chave, evento, descricao) values ('-2', 'S-1000', 'crítica'),
            ('-1', 'S-1000', 'erro'), ('0', 'S-1000', 'aviso'), ('5', 'S-1000', 'inesperado');
        end $$;
      create schema pck_kelpo_esocial_v02_05_00;
      create function pck_kelpo_esocial_v02_05_00.cadastrocolaboradorcv(pidcolaborador integer, pevento varchar,
        out pretorno integer) language plpgsql as $$ begin
          insert into chamadas (rotina, argumentos) values ('02.05.00', pevento);
          pretorno := 0;
        end $$;
    )"));
  }
  void ativar() {
    c.Execute(QStringLiteral("insert into esocial_versao values (1, 'S.01.03.00', '1', 'v_S_01_03_00')"));
  }
  QString chamadas() {
    return test::queryText(c, "select rotina || ':' || argumentos from chamadas order by n");
  }

  test::ScratchDatabase banco;
  db::Connection& c = banco.connection();
  Tela tela;
  core::TContexto ctx{.conexao = &c, .interacao = &tela};
  core::TContextoScope escopo{ctx};
};

}  // namespace

TEST_F(FilaESocial, AnEventInsideThePhaseIn) {
  EXPECT_FALSE(enviarEvento("S-2230", 500, true));
  EXPECT_EQ(tela.mensagens().last(),
            u"Não foi possível adicionar o registro à fila para envio.\nAmbiente eSocial inativo."_qs);
  ativar();
  // The employer's phase-in month is May 2024.
  EXPECT_FALSE(enviarEvento("S-2230", 500, true, EncodeDate(2024, 4, 30)));
  EXPECT_EQ(tela.mensagens().last(),
            u"Não foi possível adicionar o registro à fila para envio.\n"
            u"Evento fora do período de faseamento do eSocial."_qs);
  EXPECT_TRUE(enviarEvento("S-2230", 500, true, EncodeDate(2024, 5, 1)));
  EXPECT_EQ(tela.mensagens().last(), u"Evento adicionado à fila para envio com sucesso."_qs);
  EXPECT_TRUE(enviarEvento("S-2230", 500, false));
  EXPECT_EQ(chamadas(), "s2230:500|s2230:500");

  EXPECT_FALSE(enviarEvento("S-2230", 99, true));
  EXPECT_EQ(tela.mostradas, QStringList{"Sem CID"});
  // A package that is not installed fails without spoiling the caller's transaction.
  c.BeginTrans();
  EXPECT_FALSE(enviarEvento("S-2500", 1, false));
  EXPECT_EQ(test::queryText(c, "select count(*) from chamadas"), "3");
  c.RollbackTrans();
}

TEST_F(FilaESocial, ACollaboratorInEveryActiveVersion) {
  QStringList erros, avisos;
  EnviarColaboradorEsocial(12, "S-2200", erros, {}, false, avisos);
  EXPECT_EQ(avisos, QStringList{u"O eSocial não está ativo"_qs});

  ativar();
  c.Execute(QStringLiteral(R"(
      insert into esocial_versao values (2, '02.05.00', '1', 'v02_05_00');
      create table s2206_0_v_s_01_03_00 (kelpo_id int, kelpo_chave varchar(20), kelpo_data_inclusao timestamp);
      insert into s2206_0_v_s_01_03_00 values (1, '12', current_date + 1), (2, '13', current_date - 1);
      insert into esocial_protocolo (id, tabela_kelpo, chave_kelpo, tabela_esocial, id_esocial)
        values (1, 'pessoas_contrato_alt_vinc', '12', 'S2206_0_V_S_01_03_00', 1))"));
  avisos.clear();
  EnviarColaboradorEsocial(12, "S-2200", erros, "12 - Ana", false, avisos);
  EXPECT_EQ(chamadas(), "02.05.00:S-2200|S.01.03.00:S-2200");  // ascending versions
  // Tomorrow in the database's time zone.
  const QString amanha = test::queryText(c, "select to_char(current_date + 1, 'DD/MM/YYYY')");
  const QString agendado =
      "Agendamento do evento S-2206 adicionado a fila de envio eSocial\nAgendado para " + amanha;
  EXPECT_EQ(avisos,
            (QStringList{"Registro do Colaborado 12 - Ana adicionado a fila de envio eSocial.", agendado,
                         "Registro do Colaborado 12 - Ana adicionado a fila de envio eSocial.", agendado}));
  EXPECT_TRUE(erros.isEmpty());

  EnviarColaboradorEsocial(13, "S-2205", erros, {}, true, avisos);
  EXPECT_EQ(
      erros,
      QStringList{
          u"O colaborador: ID 13 Nome: Bia não foi enviado ao eSocial. Motivo: Falta CPF. Falta PIS."_qs});
  EXPECT_EQ(test::queryText(c, "select count(*) from criticas_esocial_tmp"), "0");  // always cleared
}

TEST_F(FilaESocial, TableEventsSortTheirCriticisms) {
  QStringList erros, criticas, avisos;
  EnviarRegistroTabelaEsocial("01", "hierarquias", erros, true, criticas, avisos);
  EXPECT_EQ(avisos, QStringList{u"O envio desta informação ainda não está disponível"_qs});
  ativar();
  avisos.clear();
  EnviarRegistroTabelaEsocial("01", "hierarquias", erros, true, criticas, avisos);
  EXPECT_EQ(chamadas(), "S1000:01/1");
  EXPECT_EQ(criticas, QStringList{u"crítica"_qs});
  EXPECT_EQ(erros, (QStringList{"erro", "Erro desconhecido, favor entrar em contato com suporte"}));
  EXPECT_EQ(avisos, QStringList{"aviso"});

  erros.clear();
  EnviarRegistroTabelaEsocial("7", "cargos", erros, false, criticas, avisos);  // no event: no call
  EXPECT_EQ(erros, QStringList{u"A tabela cargos não tem evento de envio ao eSocial."_qs});
  EXPECT_EQ(chamadas(), "S1000:01/1");

  QString evento, procedimento;
  getEventoEsocial("FP_EVENTOS", evento, procedimento);
  EXPECT_EQ(evento, "S1010");
  QStringList lidas{"velha"};
  carregarCriticasESocial("S-1000", lidas);
  EXPECT_EQ(lidas.size(), 4);
  limparCriticasESocial("S-1000");
  carregarCriticasESocial("S-1000", lidas);
  EXPECT_TRUE(lidas.isEmpty());
}

TEST_F(FilaESocial, TheStructureUpdateQueuesOnItsOwnConnection) {
  instalarEnvioRegistroTabelaAtualizacao();
  const auto envio = core::ganchos().obter<core::TEnvioRegistroTabelaESocial>();
  ASSERT_TRUE(envio && envio->enviar);
  ativar();
  // No connection in the thread's context: the call must use the one given,
  // inside the update's transaction.
  core::TContexto semConexao{.interacao = &tela};
  const core::TContextoScope outro(semConexao);
  c.Execute(QStringLiteral("begin"));
  envio->enviar(c, QStringLiteral("01"), QStringLiteral("hierarquias"));
  EXPECT_EQ(chamadas(), "S1000:01/0");
  c.Execute(QStringLiteral("rollback"));
  EXPECT_EQ(chamadas(), "");
}

TEST_F(FilaESocial, UnsentEventsLeaveTheQueueTogether) {
  c.Execute(QStringLiteral(R"(
      create table afastamentos (id int, esocial_status int);
      insert into afastamentos values (12, 5);
      create table s2230_v (kelpo_id int);
      insert into s2230_v values (1), (2), (3);
      insert into esocial_protocolo (id, tabela_kelpo, chave_kelpo, protocolo, tabela_esocial, id_esocial) values
        (1, 'afastamentos', '12', null, 's2230_v', 1),
        (2, 'afastamentos', '12', 'p', 's2230_v', 2),
        (3, 'pessoas_cadastro_alt_vinc', '12', null, 's2230_v', 3))"));
  // One of two rows: the other (protocolled) stays and the record keeps its status.
  ExcluirEventosFilaEnvioColaborador(12, false, "afastamentos");
  EXPECT_EQ(test::queryText(c, "select id from esocial_protocolo order by id"), "2|3");
  EXPECT_EQ(test::queryText(c, "select esocial_status from afastamentos"), "5");
  c.Execute(QStringLiteral("delete from esocial_protocolo where id = 2"));
  c.Execute(QStringLiteral(
      "insert into esocial_protocolo (id, tabela_kelpo, chave_kelpo, tabela_esocial, id_esocial)"
      " values (4, 'afastamentos', '12', 's2230_v', 2)"));
  ExcluirEventosFilaEnvioColaborador(12, false, "afastamentos");  // the only one: status 0
  EXPECT_EQ(test::queryText(c, "select esocial_status from afastamentos"), "0");
  // A logical source has no table to update.
  ExcluirEventosFilaEnvioColaborador(12, true);
  EXPECT_EQ(test::queryText(c, "select count(*) from esocial_protocolo"), "0");
  EXPECT_EQ(test::queryText(c, "select count(*) from s2230_v"), "0");

  // A staging name that is no table undoes the whole removal.
  c.Execute(QStringLiteral(
      "insert into s2230_v values (7);"
      "insert into esocial_protocolo (id, tabela_kelpo, chave_kelpo, tabela_esocial, id_esocial)"
      " values (5, 'afastamentos', '12', 's2230_v', 7), (6, 'afastamentos', '12', 'x; drop', 8)"));
  EXPECT_THROW(ExcluirEventosFilaEnvioColaborador(12, false, "afastamentos"), rtl::Exception);
  EXPECT_EQ(test::queryText(c, "select count(*) from esocial_protocolo"), "2");
  EXPECT_EQ(test::queryText(c, "select count(*) from s2230_v"), "1");
}

TEST_F(FilaESocial, MessagesOfABusinessObject) {
  ui::api::TApiAbstractBusiness negocio;
  EXPECT_TRUE(CarregarMensagens(nullptr, negocio));
  EXPECT_TRUE(tela.mostradas.isEmpty());
  negocio.addError("2", "Nome vazio");
  negocio.addMessage("1", "Confira o CPF");
  negocio.addMessage("3", "Nome vazio");
  const core::EInvalidRequestException invalida("pedido");
  EXPECT_FALSE(CarregarMensagens(&invalida, negocio));
  const std::runtime_error falha("-20020: pendente");
  CarregarMensagens(&falha, negocio);
  EXPECT_EQ(tela.mostradas,
            (QStringList{"2: Nome vazio", "1: Confira o CPF", "3: Nome vazio", u"2: Nome vazio"_qs,
                         u"Ocorreu o seguinte erro ao tentar validar as informações: -20020: pendente"_qs,
                         "1: Confira o CPF", "3: Nome vazio"}));
  EXPECT_TRUE(ExcecaoTriggerCancelada(falha));
}
