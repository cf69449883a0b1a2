// Occupational health and safety pick lists.
// Each provider appends one entry per allowed value to `items`, with a TItem
// of the stored code and the description, and does not clear the list unless
// its comment says so.
#pragma once

#include "platform/rtl/StringList.h"

#include <QString>

namespace kelpo::ui {

// Fixed code tables.
void putTipoExameClinicoRelatorio(rtl::TStringList& items);  // exam kinds for reports
void putSubTipoExameClinicoRelatorio(
    rtl::TStringList& items);  // sub-kind of an audiometric exam (first row empty)
void putResultadoTipoExame(
    rtl::TStringList& items);  // exam evolution results (shared table `SST_ResultadoExame`)
void putResultadoOrigem(rtl::TStringList& items);       // origin of an exam result
void putStatusASO(rtl::TStringList& items);             // status of an occupational health certificate (ASO)
void putParecerASO(rtl::TStringList& items);            // verdict of an ASO (shared table `SST_ResultadoASO`)
void putTrabalhoAlturaASO(rtl::TStringList& items);     // verdict on work at height
void putTipoAgenda(rtl::TStringList& items);            // kinds of a medical-agenda entry
void PutTipoVacina(rtl::TStringList& items);            // vaccine kinds
void PutClassificacaoVacina(rtl::TStringList& items);   // vaccine classes
void PutLocalVacinacao(rtl::TStringList& items);        // vaccination places
void PutSituacaoVacinacao(rtl::TStringList& items);     // vaccination situations
void PutIntensidade(rtl::TStringList& items);           // risk intensity
void putGrauItensidade(rtl::TStringList& items);        // intensity degree
void putGrauRisco(rtl::TStringList& items);             // risk degree of the employer
void PutAvaliacaoPPRA(rtl::TStringList& items);         // kind of a PPRA evaluation
void putAmbienteTrabalhoPPRA(rtl::TStringList& items);  // assessment of a PPRA environment item
void putTiposExposicaoPPRA(rtl::TStringList& items);    // exposure kinds of a PPRA risk
void putUtilizacaoEPC(
    rtl::TStringList& items);  // use of collective protective equipment (shared table `SST_UtilizacaoEPC`)
void putUtilizacaoEPI(
    rtl::TStringList& items);  // use of personal protective equipment (shared table `SST_UtilizacaoEPI`)
void PutObservacoes(rtl::TStringList& items);    // progress of a planned action
void PutPrioridade(rtl::TStringList& items);     // priority of a planned action
void PutTipoAvaliacao(rtl::TStringList& items);  // evaluation purpose
void putAmbienteTipos(
    rtl::TStringList& items);  // kinds of a work environment (shared table `SST_LocalAmbiente`)
void putAvaliacaoFator(
    rtl::TStringList& items);  // assessment criterion of a factor (shared table `SMT_CondAmb_TpAval`)
void putUnidadesMedicao(rtl::TStringList& items);  // measurement units of environmental agents (shared table
                                                   // `SMT_CondAmb_UndMedida`)
void putCodSefip(rtl::TStringList& items);         // SEFIP occurrence codes of an environment
void putBRPDH_PPP(rtl::TStringList& items);      // rehabilitation indicator of the professional profile (PPP)
void putTipoCAT(rtl::TStringList& items);        // accident report kinds (shared table `SST_TipoCAT`)
void putEmitentesCAT(rtl::TStringList& items);   // issuers of an accident report
void putIniciativaCAT(rtl::TStringList& items);  // initiative of an accident report
void putFiliacaoPrevidencia(rtl::TStringList& items);  // social-security affiliation of the injured
void putTiposAcidentes(rtl::TStringList& items);       // accident kinds
void putTiposLocalAcidente(
    rtl::TStringList& items);                    // accident places (shared table `SST_TipoLocalAcidente`)
void putLateralidades(rtl::TStringList& items);  // laterality of the injured body part
void putTipoInscricaoFabricante(rtl::TStringList& items);  // registration kinds of a manufacturer
void putSituacoes(rtl::TStringList& items);                // situations
void putTipoMembro(rtl::TStringList& items);               // roles of a CIPA member; fills only an empty list
void putOrigem(rtl::TStringList& items);   // origin of a CIPA member; fills only an empty list
void putPosicao(rtl::TStringList& items);  // position of a CIPA member; fills only an empty list

// Lists with arguments or over shared tables.
void putSituacoesSmt(rtl::TStringList& items, bool Candidato);  // a candidate: "0", "1" and "4" only
void putSituacoesSmt(rtl::TStringList& items);
void putResultadoExame(rtl::TStringList& items);     // blank, "1", "2"
void putResultadoCompleto(rtl::TStringList& items);  // blank, "1" to "4"
// Professional councils; `onlyCat` leaves out the psychologists' council.
void PutTiposConselhoMedicos(rtl::TStringList& items, bool onlyCat);
void PutTiposConselhoMedicos(rtl::TStringList& items);
void putTiposRiscos(rtl::TStringList& items, bool branco);  // "Todos" first with `branco`
void putTiposRiscos(rtl::TStringList& items);
void putTiposAtividades(rtl::TStringList& items, bool branco);
void putAmbienteTiposInscricoes(rtl::TStringList& items);
void putInscricaoLocalAcidenteCAT(rtl::TStringList& items);

// Read from the database.
void putTipoUnidade(rtl::TStringList& items);    // the distinct units of the protective equipment
void putNaturezaExame(rtl::TStringList& items);  // the exams by name

}  // namespace kelpo::ui
