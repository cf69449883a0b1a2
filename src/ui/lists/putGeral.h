// General pick lists: people, registrations, settings, modules and layouts.
// Each provider appends one entry per allowed value to `items`, with a TItem
// of the stored code and the description, and does not clear the list unless
// its comment says so.
#pragma once

#include "platform/rtl/StringList.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace kelpo::db {
class DataSet;
}

namespace kelpo::ui {

// Fixed code tables.
void putSimNao(rtl::TStringList& items);             // yes/no, numeric codes
void putSimNaoAlfa(rtl::TStringList& items);         // yes/no, letter codes
void putStatusNumerico(rtl::TStringList& items);     // active/inactive, numeric codes
void putMarcadoDesmarcado(rtl::TStringList& items);  // marked or unmarked
void putAbrangenciaPessoa(rtl::TStringList& items);  // which persons: all, active, inactive
void putTipoValidade(rtl::TStringList& items);       // validity kind
void putMesesZero(rtl::TStringList& items);        // month names; with `zeroEsquerda` the codes of January to
                                                   // September get a leading "0" ("01" to "09")
void putFiltrosFeriados(rtl::TStringList& items);  // holiday list filters, then the twelve months
void putDiasSemanaCompleto(rtl::TStringList& items);  // week days in capitals
void putSexos(rtl::TStringList& items);               // sexes
void putEstadoCivil(rtl::TStringList& items);         // marital statuses
void putRacasCores(rtl::TStringList& items);          // race/colour
void putFatorRh(rtl::TStringList& items);             // Rhesus factor
void putTipoSanguineo(rtl::TStringList& items);   // blood groups (codes two characters wide, trailing blank
                                                  // for the one-letter groups)
void putGrauParentesco(rtl::TStringList& items);  // kinship degrees of dependants
void putGrauParentescoPensionista(
    rtl::TStringList& items);  // kinship of pensioners (first row: code of two blanks, empty description)
void putDeficienciaAlfa(rtl::TStringList& items);       // kinds of disability
void putEscolaridadesCaged(rtl::TStringList& items);    // schooling levels of the CAGED file
void putEscolaridadesSagres(rtl::TStringList& items);   // schooling levels of the audit-court remittance
void putTipoContratoTrabalho(rtl::TStringList& items);  // employment contract types
void putTipoRegimeTrabalho(rtl::TStringList& items);    // work regimes
void putTipo_PessoaGPE(rtl::TStringList& items);        // person types of people management
void putTodosTipoPessoa(rtl::TStringList& items);       // all person types
void putCampoReferencia(rtl::TStringList& items);       // person key field of a partner integration
void putTipoAnotacao(rtl::TStringList& items);          // annotation kinds
void putTipoAnotacaoCompleta(rtl::TStringList& items);  // annotation kinds with plain annotation
void putMovimentacao_Caracteristica(rtl::TStringList& items);  // characteristics of a movement (leave) type
void putEstabilidadeAPartir(rtl::TStringList& items);          // stability counted from
void putMovimentacao_PerdaFeriasPrazoForma(rtl::TStringList& items);  // unit of the vacation-loss term
void putMovimentacao_PerdaFeriasContagem(rtl::TStringList& items);    // counting of the vacation-loss term
void putTipoFerias(rtl::TStringList& items);                          // vacation kinds
void putTiposFaixas(rtl::TStringList& items);                         // day kinds of time bands
void putTiposJornada(rtl::TStringList& items);                        // working-day regime types
void putTiposIntervalo(rtl::TStringList& items);                      // break kinds
void putTipoHorario(rtl::TStringList& items);                         // schedule day kind
void putLocalHorario(rtl::TStringList& items);         // whose working hours apply (apprentice or company)
void putTipoHorarioContrato(rtl::TStringList& items);  // working-hours unit of a contract
void putFormaLimiteHora(rtl::TStringList& items);      // overtime limit control
void putFormaEnvio(rtl::TStringList& items);           // how time results are sent to payroll
void putTipoEscala(rtl::TStringList& items);           // schedule kinds
void putCarencia(rtl::TStringList& items);             // grace-period rule for early and late punches
void PutTipoInscricaoEstabelecimento(rtl::TStringList& items);  // registration kinds of an establishment
void PutTipoCEI(rtl::TStringList& items);                  // kinds of a building-work or rural registration
void PutTomadorObra(rtl::TStringList& items);              // taker or work
void putTipoInscricaoEntidade(rtl::TStringList& items);    // registration kinds of an entity
void putClassificacaoTributaria(rtl::TStringList& items);  // tax classification of the employer
void putIndCooperativa(rtl::TStringList& items);           // cooperative indicator
void PutSituacaoEspecialCNPJ(rtl::TStringList& items);     // special situation of a company
void PutSituacaoEspecialCPF(rtl::TStringList& items);      // special situation of a person employer
void PutTipoLotacao(rtl::TStringList& items);              // tax-unit (lotação) types
void putTipoProcessoJudicial(rtl::TStringList& items);     // process kinds
void putIndDecisaoProcessoJudicial(rtl::TStringList& items);  // suspension-of-liability decision indicators
                                                              // (the empty first row shows " - ")
void putIndAutoriaProcessoJudicial(rtl::TStringList& items);  // authorship of a process
void putTipoCompetenciaPrev(rtl::TStringList& items);         // competence rule of a pension-regime exception
void putCodigosTipoMovimento(rtl::TStringList& items);        // movement kinds; empties the list first
void putTipoContrib(rtl::TStringList& items);                 // union contribution kinds
void putCategoriaVersao(rtl::TStringList& items);             // version categories
void putCategoriaVersaoMovFinanceiro(rtl::TStringList& items);  // version categories of financial movements
void putIndicadorProvimento(rtl::TStringList& items);           // appointment indicator of a public post
void putTipoProvimento(rtl::TStringList& items);                // appointment kinds of public servants
void PutPublicoAlvoRPPS(rtl::TStringList& items);               // target groups of the own pension regime
void PutAcumulacaoCargo(rtl::TStringList& items);               // accumulation kind of a public post
void PutContagemTempoEspecialCargo(rtl::TStringList& items);    // special service-time counting of a post
void PutSituacaoGeradaLeiCargo(rtl::TStringList& items);        // situation created by the law of a post
void PutAtividadeLaboral(rtl::TStringList& items);              // work environment
void PutEsferaHierarquia(rtl::TStringList& items);              // government sphere
void PutPoderHierarquia(rtl::TStringList& items);               // branch of power
void PutEntidadeHierarquia(rtl::TStringList& items);            // public entity kind
void PutEntFederativoTipoPoder(rtl::TStringList& items);        // branch of the federative entity
void putFormaIngressaoCompleta(rtl::TStringList& items);        // entry forms into public service
void putTipoAposentadoria(rtl::TStringList& items);  // retirement kinds (the empty first row shows " - ")
void putTipoPensionista(rtl::TStringList& items);    // pension kinds
void putTipoNaturezaPlanoConta(rtl::TStringList& items);    // nature of a chart-of-accounts entry
void putNaturezaPlanoContas(rtl::TStringList& items);       // credit or debit (hour-bank movements)
void putReferencia(rtl::TStringList& items);                // reference unit of a payroll event
void putIncidencias(rtl::TStringList& items);               // incidence options
void putIncidenciasIrrf(rtl::TStringList& items);           // income-tax incidence options
void putIncidenciasFGTS(rtl::TStringList& items);           // FGTS incidence codes
void putIncidenciasCPRP(rtl::TStringList& items);           // own-pension-regime contribution incidence codes
void putIncidenciasPIS(rtl::TStringList& items);            // PIS/PASEP incidence codes
void putIncidenciaCS(rtl::TStringList& items);              // union-contribution incidence codes
void putIncidenciaSalarioFamilia(rtl::TStringList& items);  // family-allowance base
void putOpcoesCentroCusto(rtl::TStringList& items);         // cost-centre source
void putOrigemCentroCusto(rtl::TStringList& items);         // cost-centre origin
void putTipoGeracaoCentroCusto(rtl::TStringList& items);    // cost-centre source of accounting generation
void putTipoGeracaoContaAuxiliar(
    rtl::TStringList& items);                          // auxiliary-account source of accounting generation
void putCampoContaAux(rtl::TStringList& items);        // key of the auxiliary account
void putDataFerias(rtl::TStringList& items);           // date of a vacation financial title
void putDataRescisao(rtl::TStringList& items);         // date of a termination financial title
void putDataDARF(rtl::TStringList& items);             // date of a DARF financial title
void putDataGuiaSindical(rtl::TStringList& items);     // date of a union-guide financial title
void putDataRPA(rtl::TStringList& items);              // date of an autonomous-payment (RPA) financial title
void putDataGPS(rtl::TStringList& items);              // date of a GPS financial title
void putDataGRRF(rtl::TStringList& items);             // date of a GRRF financial title
void putProvisao13(rtl::TStringList& items);           // 13th-salary provision write-off
void putTipoReajuste(rtl::TStringList& items);         // salary adjustment kind
void putTipoReajusteLote(rtl::TStringList& items);     // batch salary adjustment kind
void putTipoRetornoFormula(rtl::TStringList& items);   // return type of a formula
void putFinalidadesFormulas(rtl::TStringList& items);  // purposes of a formula
void putAbrangenciaEvento(rtl::TStringList& items);    // scope of an event entry
void putCalculoMovimentacao(rtl::TStringList& items);  // calculation of a movement
void putTipoDesconto(rtl::TStringList& items);         // discount kind
void putTipoRemuneracaoBeneficio(rtl::TStringList& items);   // remuneration base of a benefit
void putDescVTPorUso(rtl::TStringList& items);               // transport-voucher discount base
void putBaseProcessoVale(rtl::TStringList& items);           // base of the voucher processing
void putDescVT_VR_PorPedido(rtl::TStringList& items);        // voucher discount source
void putPrioridadeFornecedor(rtl::TStringList& items);       // supplier priority
void putReceberRemuderacao(rtl::TStringList& items);         // remuneration receiving option
void putTipoClassificacaoSalarial(rtl::TStringList& items);  // salary classification kind
void putTipoSalario(rtl::TStringList& items);                // salary kind
void putTipoTabela(rtl::TStringList& items);                 // salary table kind
void putFormaProgresso(rtl::TStringList& items);             // progression form
void putTipoProgresso(rtl::TStringList& items);              // progression kind
void putStatusQuadro(rtl::TStringList& items);               // status of a position board
void putTipoStatusPosicoes(rtl::TStringList& items);         // status of a position
void putTipoAvaliacoes(rtl::TStringList& items);             // evaluation kinds
void putTipoProcessoSeletivo(rtl::TStringList& items);       // kinds of a selection process
void putStatusProcessoSeletivo(rtl::TStringList& items);     // statuses of a selection process
void putStatusEtapaProcessoSeletivo(
    rtl::TStringList& items);                              // statuses of a selection stage (feminine wording)
void putFormaInscricaoCandidato(rtl::TStringList& items);  // how a candidate applied
void putStatusCandidato(rtl::TStringList& items);          // statuses of a candidate
void putStatusCandidatoProcesso(rtl::TStringList& items);  // status of a candidate in a selection process
void putStatusCandidatoEtapa(rtl::TStringList& items);     // status of a candidate in a selection stage
void putTipoCadastroCandidato(rtl::TStringList& items);    // kinds of a candidate register
void putNivelCurso(rtl::TStringList& items);               // course levels
void putTipoCompetencia(rtl::TStringList& items);          // skill kinds
void putObrigatoriedade(rtl::TStringList& items);          // requirement levels
void putNivelIdioma(rtl::TStringList& items);              // language proficiency levels
void putStatusCronograma(rtl::TStringList& items);         // status of a schedule item
void putStatusRespostaAvaliacao(rtl::TStringList& items);  // answer status of an evaluation
void putTipoPerguntas(rtl::TStringList& items);            // question kinds
void putStatusAvaliacoesDesempenho(rtl::TStringList& items);     // statuses of a performance evaluation
void putAgrupamento(rtl::TStringList& items);                    // grouping of evaluation results
void putFormaCalculoResultadoFinal(rtl::TStringList& items);     // calculation of the final result
void putFormaIdentificacao(rtl::TStringList& items);             // identification of respondents
void putTipoRespostaAvaliacao(rtl::TStringList& items);          // answer kind of an evaluation
void putConceitoNota(rtl::TStringList& items);                   // result of a grading concept
void putTipoAvaliacao(rtl::TStringList& items);                  // evaluation purpose
void putTipoConceito(rtl::TStringList& items);                   // grading-concept kinds
void putTiposVisoesPortal(rtl::TStringList& items);              // web-portal views
void putSituacoesQuestionario(rtl::TStringList& items);          // questionnaire situations
void putModelosQuestionario(rtl::TStringList& items);            // questionnaire models
void putStatusMeta(rtl::TStringList& items);                     // goal statuses
void putAbrangencia(rtl::TStringList& items);                    // goal scopes
void putTipoIndicador(rtl::TStringList& items);                  // indicator kinds
void putOrigemReceita(rtl::TStringList& items);                  // revenue origin of an event
void putFrequenciaEventos(rtl::TStringList& items);              // event frequency (first row empty)
void putPrioridadeEventos(rtl::TStringList& items);              // event priority
void putAtitude(rtl::TStringList& items);                        // personality profile: attitude
void putJulgamento(rtl::TStringList& items);                     // personality profile: judgement
void putPercepcao(rtl::TStringList& items);                      // personality profile: perception
void putEstilovida(rtl::TStringList& items);                     // personality profile: lifestyle
void putDadosListaRamais(rtl::TStringList& items);               // data shown in the portal extension list
void putPublica(rtl::TStringList& items);                        // visibility of a portal notice
void putLocalizacaoAlfa(rtl::TStringList& items);                // kind of a medical-agenda entry
void putAtributos(rtl::TStringList& items);                      // attribute value types
void putTipoCampo(rtl::TStringList& items);                      // additional-field types
void putTipoExposicaoFRisco(rtl::TStringList& items);            // risk exposure frequency
void putTipoExposicaoCompleta(rtl::TStringList& items);          // risk exposure, with inexistent
void putTipoExposicao(rtl::TStringList& items);                  // risk exposure kinds
void putGraduacaoRisco(rtl::TStringList& items);                 // risk graduation
void putPrioridadeAlfa(rtl::TStringList& items);                 // damage potential of a risk
void putSituacaoCipa(rtl::TStringList& items);                   // status of a CIPA mandate
void putCodDoencas(rtl::TStringList& items);                     // disease codes
void putTipoLayout(rtl::TStringList& items);                     // direction of a file layout
void putTipoLayoutRegistro(rtl::TStringList& items);             // kinds of a layout field
void putFormatoLayoutRegistro(rtl::TStringList& items);          // format of a layout field
void putAlinhamentoLayoutRegistro(rtl::TStringList& items);      // alignment of a layout field
void putTipoSequencialLayoutRegistro(rtl::TStringList& items);   // numbering kind of a layout field
void putTipoTotalizadorLayoutRegistro(rtl::TStringList& items);  // totaliser kind of a layout field
void putTipoGeracao(rtl::TStringList& items);                    // generation kind of an export
void putDirecionamento(rtl::TStringList& items);                 // sort direction
void putTipoIntegracaoOnline(rtl::TStringList& items);           // online financial integration partner
void putFormasIntegracaoKelpoVOZ(rtl::TStringList& items);       // modes of the workflow-service integration
void putAutenticacaoModo(rtl::TStringList& items);               // authentication modes
void putAcessoDefault(rtl::TStringList& items);                  // default access right
void putRestricaoRBA(rtl::TStringList& items);                   // visibility of a saved report
void putAmbienteControlador(rtl::TStringList& items);            // environment of the eSocial sender
void putTiposProtocolos(rtl::TStringList& items);                // web-service protocols
void putPaises(rtl::TStringList& items);                         // country names, the position as code

// Lists with arguments, shared rows or outside data.
void putSimNaoVazio(rtl::TStringList& items, bool vazio);       // a blank entry first when `vazio`
void putStatus(rtl::TStringList& items, const QString& tipo);   // "M": masculine texts, else feminine
void putStatus(rtl::TStringList& items);                        // masculine
void putMesesZero(rtl::TStringList& items, bool zeroEsquerda);  // "01".."09" with `zeroEsquerda`
void putMeses(rtl::TStringList& items);
void putMeses(rtl::TStringList& items, bool vazio);
void putMesesCompetencia13(rtl::TStringList& items);
void putEstados(rtl::TStringList& items, bool branco);
void putEstados(rtl::TStringList& items);
void putClassificacaoCondicao(rtl::TStringList& items, bool codigo);  // "code - name" texts with the flag
void putTempoResidencia(rtl::TStringList& items, bool codigo);
void putSistemaPontoEletronico(rtl::TStringList& items, bool exibeCodigo);
void putSistemaPontoEletronicoCheck(rtl::TStringList& items);
void putTiposRemessaNIS(rtl::TStringList& items, bool exibeCodigo);
void PutTipoInscricao(rtl::TStringList& items, bool incluirCPF);
void putInscricaoESocial(rtl::TStringList& items, bool permitirBranco);
void putInscricaoESocial(rtl::TStringList& items);
void putInscricaoESocialCheck(rtl::TStringList& items);
void putLeiMinisterioIsencao(rtl::TStringList& items);
void putTipoProcRAT(rtl::TStringList& items);
void putTipoProcFAP(rtl::TStringList& items);
void putTipoContaFgts(rtl::TStringList& items);
void PutTiposAvisoPrevio(rtl::TStringList& items, bool opcDispensa);
void putFormaCalculoIndividual(rtl::TStringList& items);

// The screens whose optional fields can be made mandatory, of the active
// modules: text the menu path, code the screen, name its table.
void putTelasComParametros(rtl::TStringList& items);
// The tables that can carry additional fields and that the published
// dictionary describes.
void putTabelasControladas(rtl::TStringList& items);
// "Sem quebra" and one entry per level of the department (cost-centre) mask.
void putQuebraDepartamento(rtl::TStringList& items);
void putQuebraCCusto(rtl::TStringList& items);

// Person types of the employer's regime. For a public employer "Todos" has a
// code of its own, apart from "T" (retired servants); todosTiposPessoa tells
// the code that means every type.
inline constexpr const char* CODIGO_TODOS_TIPOS_PESSOA_PUBLICA = "*";
void putTipoPessoa(rtl::TStringList& items, bool publica);
void putTipoPessoa(rtl::TStringList& items);  // the regime of the current connection
bool todosTiposPessoa(const QString& codigo, bool publica);
void putTipo_Pessoa(rtl::TStringList& items, bool publica);
void putTipo_Pessoa(rtl::TStringList& items);

// Read from the database.
// Salary-change reasons by name, marked " (Diss. Col.)" and
// " (Base promoção/progressão)".
void putMotivosAlteracaoSalarial(rtl::TStringList& items);
void putNacionalidades(rtl::TStringList& items);  // "cod_esocial - nome"; the code is the id
// Personnel requisitions (of one position when `cargo` is given); nothing
// while the recruitment module is inactive.
void putRequisicoes(rtl::TStringList& items, const QString& cargo);
// Empties `lista`, then the competences newest first ("- Todas -" first with
// `todas`; the 13th-salary entry, code "-1", above each December with `com13`).
void putCompetencias(rtl::TStringList& lista, bool todas, bool com13);
void putTiposLogradouros(rtl::TStringList& items, bool exibeCodigo);
void putTiposLogradouros(rtl::TStringList& items);

// The hints of the labels a screen shows: a label whose hint names a column
// offers that column to be made mandatory. The forms layer answers it.
using TDicasRotulos = std::function<QStringList()>;
// Empties the list, then the optional columns of `tabela` that a label of the
// screen names: text "campo (descrição)", code the column's position.
void putCamposTelasParametros(rtl::TStringList& items, const QString& tabela,
                              const TDicasRotulos& dicasRotulos);
// Appends "<descrição> não informado" for each mandatory column of `rotina`
// that is empty in the current record of `ds` (blank texts count as empty, a
// numeric 0 as filled); `campos_ignorados` is a ";" list compared without
// case. A column `tabela` does not describe is named by itself.
void putValidarCamposObrigatorios(rtl::TStringList& erros, const QString& rotina, db::DataSet& ds,
                                  const QString& campos_ignorados, const QString& campoAValidar,
                                  const QString& tabela);

}  // namespace kelpo::ui
