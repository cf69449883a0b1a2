// eSocial pick lists.
// Each provider appends one entry per allowed value to `items`, with a TItem
// of the stored code and the description, and does not clear the list unless
// its comment says so.
#pragma once

#include "platform/rtl/StringList.h"

#include <QString>
#include <QStringList>

namespace kelpo::ui {

// Fixed code tables.
void put_eSocial_sexo(rtl::TStringList& items);                      // sex
void put_eSocial_raca_cor(rtl::TStringList& items);                  // race/colour
void put_eSocial_estado_civil(rtl::TStringList& items);              // marital status
void put_eSocial_grau_instrucao(rtl::TStringList& items);            // schooling degree
void put_eSocial_UF(rtl::TStringList& items);                        // states by abbreviation
void put_eSocial_categoria_cnh(rtl::TStringList& items);             // driving-licence category
void put_eSocial_classif_trab_estrangeiro(rtl::TStringList& items);  // classification of a foreign worker
void put_eSocial_Tipo_Dependente(rtl::TStringList& items);           // dependant types
void put_eSocial_sim_nao(rtl::TStringList& items);                   // yes/no, letter codes
void put_eSocial_sim_nao_numerico(rtl::TStringList& items);          // yes/no, numeric codes ("0" is yes)
void put_eSocial_fixo_1(rtl::TStringList& items);                    // constant one
void put_eSocial_fixo_2(rtl::TStringList& items);                    // constant two
void put_eSocial_aliquota_rat(rtl::TStringList& items);              // RAT rate
void put_eSocial_retificação(rtl::TStringList& items);               // rectification indicator
void put_eSocial_tipo_arquivo(rtl::TStringList& items);      // file kind (first submission or rectification)
void put_eSocial_tipo_ambiente(rtl::TStringList& items);     // environment of the sender
void put_eSocial_processo_emissao(rtl::TStringList& items);  // process that emits the event
void put_eSocial_tipo_documento(rtl::TStringList& items);    // registration kind CNPJ or CPF
void put_eSocial_tipo_inscricao_lotacao(rtl::TStringList& items);  // registration kind of a tax unit
void put_eSocial_tipo_inscricao_estabelecimento(
    rtl::TStringList& items);  // registration kind of an establishment
void put_eSocial_tipo_inscricao_estabelecimento_R(
    rtl::TStringList& items);                           // registration kind of an establishment, restricted
void put_eSocial_TipoLotacao(rtl::TStringList& items);  // tax-unit (lotação) types
void put_eSocial_indicativo_cooperativa(rtl::TStringList& items);        // cooperative indicator
void put_eSocial_indicativo_construtora(rtl::TStringList& items);        // construction-company indicator
void put_eSocial_indicativo_desoneracao_folha(rtl::TStringList& items);  // payroll-relief indicator
void put_eSocial_indica_registro_eletronico(rtl::TStringList& items);   // electronic employee register option
void put_eSocial_entidade_educativa(rtl::TStringList& items);           // educational entity indicator
void put_eSocial_empresa_trabalho_temporario(rtl::TStringList& items);  // temporary-work company indicator
void put_eSocial_subteto(rtl::TStringList& items);                      // public-power sub-ceiling
void put_eSocial_indicacao_pj(rtl::TStringList& items);                 // special situation of a company
void put_eSocial_indicacao_pf(rtl::TStringList& items);  // special situation of a person employer
void PutAdesaoEmpregador(rtl::TStringList& items);       // adhesion group of the employer
void put_indEscrituracao(rtl::TStringList& items);       // bookkeeping obligation
void put_eSocial_tipo_CAEPF(rtl::TStringList& items);    // CAEPF kinds (first row empty)
void put_eSocial_SubstPatrObra(
    rtl::TStringList& items);  // substitution of the building-work employer contribution (first row empty)
void put_eSocial_registro_ponto(rtl::TStringList& items);  // time-recording kind (first row empty)
void Put_eSocial_contratacao_aprendiz(
    rtl::TStringList& items);                   // apprentice hiring obligation (first row empty)
void Put_eSocial_PCD(rtl::TStringList& items);  // hiring obligation of disabled persons (first row empty)
void put_eSocial_tipo_plano_segregacao(rtl::TStringList& items);           // pension plan segregation
void put_eSocial_percentual_contribuicao_social(rtl::TStringList& items);  // social contribution rate
void put_eSocial_tipo_rubrica(rtl::TStringList& items);                    // payroll item kinds
void put_eSocial_cod_incidencia_tributaria_Prev_Trib(
    rtl::TStringList& items);  // social-security incidence codes of payroll items
void put_eSocial_incidencia_rubrica_contr_sind_laborar(
    rtl::TStringList& items);  // union-contribution incidence codes of payroll items
void put_eSocial_extensao_decisao_sentenca(rtl::TStringList& items);  // extent of a court decision
void put_eSocial_indicativo_judicial(rtl::TStringList& items);        // authorship of a process
void put_eSocial_tipo_processo(rtl::TStringList& items);              // process kinds
void Put_eSocial_tipo_processo_2(
    rtl::TStringList& items);  // process kinds with INSS benefit number (first row empty)
void put_eSocial_indicativo_suspensao_exigibilidade(
    rtl::TStringList& items);                                  // suspension-of-liability indicators
void put_eSocial_abrangenciaDecisao(rtl::TStringList& items);  // scope of a decision
void put_eSocial_homologacao_tc(rtl::TStringList& items);      // ratification by the audit court
void put_eSocial_tipoReceitaProcessoIR(
    rtl::TStringList& items);  // income-tax revenue codes of labour processes
void put_eSocial_repercussaoProcesso(rtl::TStringList& items);    // repercussion of a labour-process decision
void put_eSocial_duracaoContrato(rtl::TStringList& items);        // contract duration
void put_eSocial_processoTipoContrato(rtl::TStringList& items);   // contract kinds of a labour process
void put_eSocial_ambitoCelebracao(rtl::TStringList& items);       // where an agreement was made
void put_eSocial_origemProcessoDemanda(rtl::TStringList& items);  // origin of a labour process or demand
void put_eSocial_indicativo_periodo_apuracao(rtl::TStringList& items);  // assessment period
void put_eSocial_indicador_desconto(rtl::TStringList& items);  // discount indicator of multiple bonds
void put_eSocial_natureza_atividade(rtl::TStringList& items);  // nature of the activity
void put_eSocial_tipo_tributacao(rtl::TStringList& items);     // taxation kinds
void put_eSocial_indicador_contribuicao_substituida(
    rtl::TStringList& items);                                // substituted-contribution indicator
void put_eSocial_tipo_convencao(rtl::TStringList& items);    // kinds of a collective agreement
void put_eSocial_tipo_convencao_2(rtl::TStringList& items);  // kinds of a collective agreement, without "F"
void put_eSocial_tipo_pagto_1200(rtl::TStringList& items);   // payment kinds of the payroll events
void put_eSocial_Indicativo_Numero_Fiscal(rtl::TStringList& items);    // foreign tax-number indicator
void put_eSocial_indicativo_comercializacao(rtl::TStringList& items);  // rural production sale indicators
void put_eSocial_indicativo_substituicao_patronal(
    rtl::TStringList& items);                                          // employer-contribution substitution
void put_eSocial_tipo_regime_trabalhista(rtl::TStringList& items);     // labour regime (first row empty)
void put_eSocial_tipo_regime_previdenciario(rtl::TStringList& items);  // pension regime
void put_eSocial_tipo_admissao(rtl::TStringList& items);               // admission types
void put_eSocial_indicativo_admissao(rtl::TStringList& items);         // admission indicator
void put_eSocial_indicativo_provim(rtl::TStringList& items);           // appointment indicator
void put_eSocial_tipo_provimento(rtl::TStringList& items);             // appointment kinds
void put_eSocial_tipo_jornada_empregado(rtl::TStringList& items);      // working-time regime of the employee
void put_eSocial_opcao_fgts(rtl::TStringList& items);                  // FGTS option
void put_eSocial_hipotese_legal(rtl::TStringList& items);              // legal hypothesis of temporary work
void put_eSocial_tipo_inclusao_contrato(rtl::TStringList& items);   // inclusion kind of a temporary contract
void put_eSocial_unidade_pagamento(rtl::TStringList& items);        // salary unit
void put_eSocial_tipo_contrato_trabalho(rtl::TStringList& items);   // contract kind
void put_eSocial_tipo_jornada_contratual(rtl::TStringList& items);  // contractual working-day kinds
void put_eSocial_tipo_contrato_tempoParcial(rtl::TStringList& items);  // part-time contract kinds
void put_eSocial_dias_semana(rtl::TStringList& items);                 // week days
void put_eSocial_motivo_alteracao_cargo_funcao(
    rtl::TStringList& items);                            // reason for a position or function change
void put_eSocial_orgao_classe(rtl::TStringList& items);  // professional council of the health professional
void put_eSocial_ordem_exame(rtl::TStringList& items);   // exam order
void put_eSocial_tipo_acidente_transito(rtl::TStringList& items);  // traffic-accident kinds (first row empty)
void Put_eSocial_onus_cessao(rtl::TStringList& items);        // burden of an assignment (first row empty)
void Put_eSocial_onus_remuneracao(rtl::TStringList& items);   // who pays a union officer (first row empty)
void Put_eSocial_origem_alteracao(rtl::TStringList& items);   // origin of a rectification (first row empty)
void put_eSocial_tipo_aviso_previo(rtl::TStringList& items);  // notice kinds
void put_eSocial_motivo_cancelamento_aviso_previo(rtl::TStringList& items);  // reasons to cancel a notice
void put_eSocial_tipo_integracao(rtl::TStringList& items);                   // reinstatement kinds
void put_eSocial_tipo_reintegracao(rtl::TStringList& items);                 // reinstatement kinds
void put_eSocial_indicativo_pensao_alimenticia(rtl::TStringList& items);     // alimony indicator
void put_eSocial_indicativo_pensao(rtl::TStringList& items);                 // alimony indicator
void put_eSocial_indicador_cumprimento_parcial_aviso_previo(
    rtl::TStringList& items);                                // notice fulfilment indicator
void put_eSocial_Natureza_Estagio(rtl::TStringList& items);  // internship nature (first row empty)
void put_eSocial_nivel_estagio(rtl::TStringList& items);     // internship level (first row empty)
void put_eSocial_motivo_desligamento_diretor(
    rtl::TStringList& items);                               // termination reasons of non-employee directors
void put_eSocial_tiposCessao(rtl::TStringList& items);      // assignment kinds
void put_eSocial_motivosCessacao(rtl::TStringList& items);  // reasons to end a benefit
void put_eSocial_modalidadeAprendiz(rtl::TStringList& items);  // apprenticeship modality
void put_eSocial_OrigemReembolso(rtl::TStringList& items);     // origin of a health-plan reimbursement
void put_eSocial_MotivoSuspensao(rtl::TStringList& items);     // benefit suspension reasons (first row empty)
void put_eSocial_SituacaoBeneficio(rtl::TStringList& items);   // benefit origin
void put_eSocial_grau_exposicao(rtl::TStringList& items);      // exposure degree
void putTipoInformacaoProtocolo(rtl::TStringList& items);      // protocol operations
void put_sped_controlador_status(rtl::TStringList& items);     // statuses of the eSocial sending controller
void put_sped_xml_operacao(rtl::TStringList& items);           // kinds of an eSocial XML
void put_eSocial_situacao_importacao_cab(rtl::TStringList& items);  // situation of an imported return file
void put_eSocial_situacao_importacao_det(rtl::TStringList& items);  // situation of an imported return record
void put_eSocial_tipo_ocorrencia_importacao(rtl::TStringList& items);  // kind of an import finding
void put_eSocial_motivosAfastamento(
    rtl::TStringList& items);  // code - name, in the order of the official table
void put_eSocial_motivo_desligamento_empregados(
    rtl::TStringList& items);  // code - name, in the order of the official table

// Worker categories, each list keeping the categories of one kind of worker.
void put_eSocial_Categorias(rtl::TStringList& items);
void put_eSocial_Categoria_Funcionario(rtl::TStringList& items);
void put_eSocial_Categoria_Estatutario(rtl::TStringList& items);
void put_eSocial_Categoria_Autonomo(rtl::TStringList& items);
void put_eSocial_Categoria_Diretor(rtl::TStringList& items);
void put_eSocial_Categoria_TSV(rtl::TStringList& items);
void put_eSocial_Categorias_OutrosVinculos(rtl::TStringList& items);
void put_eSocial_Categoria_Bolsistas(rtl::TStringList& items);
void put_eSocial_CategOrigDirigenteSincal(rtl::TStringList& items);
void put_eSocial_CategOrigMandatoEletivo(rtl::TStringList& items);
void put_eSocial_CategOrigTrabalhadorCedido(rtl::TStringList& items);

// Inscription kinds whose code is one of `codigos`; with `opcional` an empty
// entry without item first.
void put_eSocial_tipo_inscricao(rtl::TStringList& items, const QStringList& codigos, bool opcional);
void put_eSocial_tipo_inscricao(rtl::TStringList& items);  // "1", "3", "4"
// The kinds whose code occurs in `tipos` ("134"), all when it is blank.
void put_eSocial_TipoInscricao(rtl::TStringList& items, const QString& tipos, bool branco);
// Subjects "1", "7" and `codigo`.
void put_eSocial_indicativo_materia_processo(rtl::TStringList& items, const QString& codigo);
// Benefit types: pension codes with `pensao`, the others with `aposentadoria`.
void put_eSocial_TipoBeneficio(rtl::TStringList& items, bool aposentadoria, bool pensao);

}  // namespace kelpo::ui
