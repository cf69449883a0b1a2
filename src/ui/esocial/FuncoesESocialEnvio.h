// The one doorway through which screens, calculations and the structure
// update put a record into the eSocial queue: the active version's package
// builds the event, its criticisms come back through criticas_esocial_tmp
// and are sorted into the caller's lists. Also the removal of a
// collaborator's unsent events and the recognition of the triggers'
// refusals.
#pragma once

#include "platform/rtl/DateTime.h"

#include <QString>
#include <QStringList>
#include <exception>

namespace kelpo::ui::api {
class TApiAbstractBusiness;
}

namespace kelpo::ui::esocial {

// One of the nine non-register events (S-2230, S-2500 ...) for the record
// `chave`. With `notificar` the outcome is shown; failures answer false.
bool enviarEvento(const QString& evento, int chave, bool notificar, rtl::TDateTime dataEvento = {});
// Queues the collaborator's event in every active version, in ascending
// order of version; database errors propagate after the criticisms are
// cleared.
void EnviarColaboradorEsocial(int pIDColaborador, const QString& pEvento, QStringList& pListaErro,
                              const QString& DadosColaborador, bool pDetalhesErro,
                              QStringList& pListaAdvertencias);
// The table events (S-1000 ...) of the tables of the map; a table outside
// the map is reported as an error without any call.
void EnviarRegistroTabelaEsocial(const QString& pChave_Kelpo, const QString& pTabela_Kelpo,
                                 QStringList& pListaErro, bool pLimpeza, QStringList& pListaCritica,
                                 QStringList& pListaAdvertencia);
// The structure update queues table events on its own connection: this
// hands it EnviarRegistroTabelaEsocial (its messages discarded). Called at
// start-up.
void instalarEnvioRegistroTabelaAtualizacao();
void EnviarExclusaoCadastroBasico(const QString& pTabela_Kelpo, const QString& pChave_Kelpo,
                                  QStringList& pListaErro, QStringList& pListaCritica,
                                  QStringList& pListaAdvertencia);
// All or nothing: the staging rows, the queue rows and the status of the
// source rows change together.
void ExcluirEventosFilaEnvioColaborador(int pIDColaborador, bool pTodosEventos, const QString& pTabela = {});

void limparCriticasESocial(const QString& evento);
void carregarCriticasESocial(const QString& evento, QStringList& criticas);
// The event of a table of the map ("S1000"); empty for any other table.
void getEventoEsocial(const QString& pTabela, QString& pEvento, QString& pProcedure);
bool ExisteAgendamentoS2206(int pIDColaborador, rtl::TDateTime& pDataAgendamento);

// The refusals of the eSocial triggers (-20000 ... -20081), which screens
// show as a validation failure; anything else is an ordinary error.
bool ExcecaoTriggerCancelada(const std::exception& e);
// Errors and warnings of a business object and of an optional exception in
// the occurrence dialog; its answer (true at once when there is nothing).
bool CarregarMensagens(const std::exception* pException, const api::TApiAbstractBusiness& pNegocio);

}  // namespace kelpo::ui::esocial
