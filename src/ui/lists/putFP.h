// Payroll pick lists.
// Each provider appends one entry per allowed value to `items`, with a TItem
// of the stored code and the description, and does not clear the list unless
// its comment says so.
#pragma once

#include "platform/rtl/StringList.h"
#include "ui/lists/ComboEx.h"

#include <QString>
#include <QStringList>

namespace kelpo::db {
class DataSet;
}

namespace kelpo::ui {

// Fixed code tables.
void putCalculosFixos(rtl::TStringList& items);           // calculation codes for fixed entries
void putCalculosValeEmprestimo(rtl::TStringList& items);  // calculation codes for voucher and loan discounts
void putCalculosPensionista(rtl::TStringList& items);     // calculation codes of pensioners' events
void putProcessosFolha(rtl::TStringList& items);          // payroll processes of a salary-difference batch
void putOrigensMovimentacoes(rtl::TStringList& items);    // origins of movements
void putTipoFolhaComplementar(rtl::TStringList& items);   // kinds of a complementary payroll
void putTipoFolhaPagamento(rtl::TStringList& items);      // payroll sheet kinds
void putOpcoesFolhaPagamento(rtl::TStringList& items);    // payroll kinds of a payment group
void putRegimeFeriasPartidas(rtl::TStringList& items);    // regime of split vacations
void putSalarioProporcional(rtl::TStringList& items);     // proportional salary base
void putTiposSalario(rtl::TStringList& items);            // salary kinds
void putTiposPrecoValorSalarioVariavel(rtl::TStringList& items);  // price of variable salary
void putTipoEvento(rtl::TStringList& items);                      // payroll event kinds
void putBaseInformativo(rtl::TStringList& items);                 // kind of an informative event
void putFormasLancamento(rtl::TStringList& items);              // gross or net entry of an autonomous payment
void putTipoRescisaoComplementar(rtl::TStringList& items);      // kinds of a complementary termination
void putStatusPlanejamento(rtl::TStringList& items);            // status of a plan
void putTiposAtosIndisciplinares(rtl::TStringList& items);      // disciplinary act kinds
void putCausasRescisao(rtl::TStringList& items);                // termination causes
void putCausasAfastamento(rtl::TStringList& items);             // causes of the leave for FGTS withdrawal
void putRescisoes_Avisos_Status(rtl::TStringList& items);       // status of a notice
void putRescisoes_Avisos_Iniciativas(rtl::TStringList& items);  // initiative of a notice
void putRescisoes_Avisos_Motivos_Cancelamento(rtl::TStringList& items);  // reasons to cancel a notice
void putRescisoes_Avisos_Tipos(rtl::TStringList& items);                 // notice kinds
void putRescisoes_Avisos_Reducoes(rtl::TStringList& items);              // reduction of a worked notice
void putSefipModalidades(rtl::TStringList& items);  // SEFIP modality (first code is one blank)
void putSefipIndicadorRecolhimentoFGTS(
    rtl::TStringList& items);  // SEFIP FGTS payment indicator (last code is one blank)
void putSefipIndicadorRecolhimentoGPS(rtl::TStringList& items);  // SEFIP GPS payment indicator
void putSefipOpcaoCentralizacao(rtl::TStringList& items);        // SEFIP centralisation option
void putOpcaoContribPrevRural(rtl::TStringList& items);  // option of the rural producer's contribution
void putOpcaoSimples(rtl::TStringList& items);           // SIMPLES option of the employer
void putTiposDARF(rtl::TStringList& items);              // DARF kinds
void putCodigosRetencaoDirf(rtl::TStringList& items);    // DIRF withholding codes (first row empty)
void putOcorrencias(
    rtl::TStringList& items);  // SEFIP occurrence (exposure to harmful agents); first code is two blanks
void putVinculosFuncionario(rtl::TStringList& items);    // SEFIP bond kinds of employees
void putVinculosDiretor(rtl::TStringList& items);        // SEFIP bond kinds of directors (first row empty)
void putCategoriasEstatutario(rtl::TStringList& items);  // SEFIP categories of statutory servants
void putCategoriasFuncionario(rtl::TStringList& items);  // SEFIP categories of employees
void putCategoriasDiretor(rtl::TStringList& items);      // SEFIP categories of directors
void putCategoriasAutonomo(rtl::TStringList& items);     // SEFIP categories of autonomous workers
void putTodasCategorias(rtl::TStringList& items);        // all SEFIP categories
void putIndicadoresPrevidenciarios(rtl::TStringList& items);  // social-security indicators of a second bond
void putOrigemIntegracaoContabil(
    rtl::TStringList& items);                // origins of accounting integration (first code three blanks)
void putTipoCargo(rtl::TStringList& items);  // position kinds
void putHabilitacaoLegal(rtl::TStringList& items);            // legal qualification of a position
void putTipoCertidaoCivil(rtl::TStringList& items);           // kinds of a civil certificate
void PutTipoDependenciaPensionista(rtl::TStringList& items);  // dependency kinds of pensioners
void putInscricaoCPFCNPJ(rtl::TStringList& items);            // registration kinds CPF or CNPJ
void putInscricaoCPFCNPJCGC(rtl::TStringList& items);         // registration kinds with CGC and CEI
void putTipoChaveSagres(rtl::TStringList& items);  // key of a collaborator in the audit-court remittance
void putMotivoInativacaoSagres(rtl::TStringList& items);  // inactivity reason for the audit-court remittance
void putTipoVinculoSE(rtl::TStringList& items);           // bond kinds of the audit-court remittance (SE)
void putTipoVinculoAL(rtl::TStringList& items);           // bond kinds of the audit-court remittance (AL)
void putTipoVinculo2017(rtl::TStringList& items);  // bond kinds of the audit-court remittance, 2017 layout
void putSituacaoSiope(rtl::TStringList& items);    // situation of an education professional (SIOPE)
void putFundeb(rtl::TStringList& items);           // FUNDEB source
void putSegmentoAtuacaoSiope(rtl::TStringList& items);  // education segment (SIOPE)
void putCategoriaSiope(rtl::TStringList& items);        // category of an education professional (SIOPE)
void putQualificacaoSiope(
    rtl::TStringList& items);  // qualification of an education professional (SIOPE, 70%)
void putQualificacaoSiope30(
    rtl::TStringList& items);  // qualification of an education professional (SIOPE, 30%)
void putHipoteseTrabTremp(rtl::TStringList& items);             // legal hypothesis of temporary work
void putTipoIncContratoTemp(rtl::TStringList& items);           // inclusion kind of a temporary contract
void putIndLocalContratoIntermitente(rtl::TStringList& items);  // place of an intermittent contract
void putCodigoIncidenciaeSocialPrevidencia(
    rtl::TStringList& items);  // eSocial social-security incidence codes of payroll events
void putSefipCodigoPagamento(rtl::TStringList& items);     // code - name, in the order of the official table
void putReceitasPrevidenciarias(rtl::TStringList& items);  // code - name, in the order of the official table
void putAtoPessoal(rtl::TStringList& items);               // code - name, in the order of the official table
void putAtoPessoal2017(rtl::TStringList& items);           // code - name, in the order of the official table
void putCodigoIncidenciaeSocialIRRF(
    rtl::TStringList& items);  // code - name, in the order of the official table

// Lists with arguments or shared rows.
// With `lLimparOpcoes` the list is emptied first; `tipoFolha` "" lists every
// process, "A", "M", "Q" or "S" only the matching ones before the four that
// every kind has.
void putCalculosEspecificos(rtl::TStringList& items, const QString& tipoFolha, bool lLimparOpcoes);
void putCalculosEspecificos(rtl::TStringList& items);  // empties the list, then all eight
void putCalculos(rtl::TStringList& items);             // the same
void putPesquisaSalarioVariavel(rtl::TStringList& items, bool eventoGrat);
void putPesquisaSalarioVariavel(rtl::TStringList& items);
void putPesquisaSalarioVariavelDecimo(rtl::TStringList& items, bool eventoGrat);
void putPesquisaSalarioVariavelDecimo(rtl::TStringList& items);
void putPesquisaSalarioVariavelFerias(rtl::TStringList& items, bool eventoGrat);
void putPesquisaSalarioVariavelFerias(rtl::TStringList& items);
void putPesquisaSalarioVariavelSalarioMaternidade(rtl::TStringList& items, bool eventoGrat);
void putPesquisaSalarioVariavelSalarioMaternidade(rtl::TStringList& items);
void PutPesquisaSalarioVariavelAcidenteTrabalho(rtl::TStringList& items, bool eventoGrat);
void PutPesquisaSalarioVariavelAcidenteTrabalho(rtl::TStringList& items);
void putTipoConta(rtl::TStringList& items);
void putTipoContaCEF(rtl::TStringList& items);
void putMesesComCompetencia13(rtl::TStringList& items);
// `tomador`: a blank entry, then only the codes a service taker may use;
// `emissaoGPS`: only the codes up to "211".
void putSefipCodigoRecolhimento(rtl::TStringList& items, bool tomador, bool emissaoGPS);
void putSefipCodigoRecolhimento(rtl::TStringList& items);
void putSefipCodigoRecolhimentoCheck(rtl::TStringList& items);
// The employees' and the directors' bond kinds, sorted by text.
void putVinculos(rtl::TStringList& items);
void putTiposAdmissao(rtl::TStringList& items, const QString& tipoPessoa);  // "S": the servants' eight more
void putTiposAdmissao(rtl::TStringList& items);                             // "F"
void putOrigemIntegracaoFinanceira(rtl::TStringList& items, bool incluirInformativos);
void putOrigemIntegracaoFinanceira(rtl::TStringList& items);
void putRotinasIntegracaoFinanceira(rtl::TStringList& items);
// Process codes with their calculation priority (a TIntegerWrapper).
void putPrioridadesCalculo(rtl::TStringList& items);

// Processes of an open process query (a TProcesso per entry), each at indent
// 0; without `grupoEspecifico` the text starts with the payment group's
// name. One entry alone is selected. The combo is not emptied.
void putProcessosEx(TComboEx& cmbProcessos, db::DataSet& consulta, bool grupoEspecifico);
// The report list: the processes of one payroll run under a heading (a
// TItem with the process code), children at indent 1, a run of one process
// alone at indent 0. With `agruparProcRegTribDif` runs are grouped by
// process code alone, without the reference date.
void putProcessosRelatoriosEx(TComboEx& cmbProcessos, db::DataSet& consulta, bool agruparProcRegTribDif);

// Read from the database.
// Empties the combo, then the competences newest first, each with a
// TIntegerWrapper of its id ("- Todas -" first with `todas`); with
// `atualDefault` the current payroll competence is chosen.
void putCompetencias(TComboItens& cmbCompetencia, bool todas, bool atualDefault);
// The years of the competences, newest first; the current competence's year
// is chosen (none when absent), else the first.
void putAnos(TComboItens& combobox);
void putSindicatos(rtl::TStringList& items, bool EmptySindicato);  // "Nenhum" first with the flag
// Empties the list, then the person (with `addColaborador`) and the
// person's dependants by name.
void putDependentes(int idPessoa, rtl::TStringList& items, bool addColaborador);
// "Nenhum", then the timetables that are not days off.
void PutHorarioTrabalho(rtl::TStringList& items);

// The processes of the current payroll competence (of payment group
// `idGrupo`, -1 for all): all, the open ones, those of the codes in
// `processamento`, and those of the codes that are calculated.
void putProcessos(TComboEx& cmbProcessos, int idGrupo);
void putProcessosAbertos(TComboEx& cmbProcessos, int idGrupo);
void putProcessosEspecificos(TComboEx& cmbProcessos, int idGrupo, const QStringList& processamento);
void putProcessosEspecificosCalculados(TComboEx& cmbProcessos, int idGrupo, const QStringList& processamento);
// The grouped report list over consultaProcessos, grouping by code alone
// when the general payroll settings ask it (agruparProcRegTribDif "1").
void putProcessosRelatorios(TComboEx& cmbProcessos, const QStringList& processamento, int idCompetencia,
                            bool lTratarMesAnoPagamento, unsigned estado, bool DARFPISSelecionado);

}  // namespace kelpo::ui
