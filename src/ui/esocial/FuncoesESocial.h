// What register and list screens ask about eSocial: the version in force,
// receipts of a record, whether it may still be deleted here, the employer's
// phase-in dates, the hierarchy holding the certificate, and the cleaning of
// values before they go into event XML. No state; queries run on the
// context's connection.
#pragma once

#include "platform/rtl/DateTime.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace kelpo::db {
class DataSet;
class Field;
}  // namespace kelpo::db

namespace kelpo::ui::esocial {

// Versions and environment. The table argument is not read.
bool iseSocialAtivo(const QString& tabela = {});
bool iseSocialAtivo(QString& VersaoAtiva, const QString& tabela = {});
bool podeEnviarVersao(const QString& versao, const QString& evento = {});
bool isProducaoRestrita();
QString getTabelaEventoAtiva(const QString& evento);

// Receipts and record status.
bool ExisteReciboEsocial(const QString& pTabelaKelpo, const QString& pChave, int pFaseamento = -1,
                         bool excluido = false);
bool ExisteReciboExclusaoESocial(const QString& pTabelaKelpo, const QString& pChave, bool Recibado,
                                 int pFaseamento = -1);
bool isPessoaRecibada(int idPessoa);
bool registroEnviadoESocial(const QString& tabela_kelpo, int id);
bool RegistroTemReciboEsocial(const QString& pChaveKelpo, const QString& pTabelaKelpo);
bool CanEnviarESocial(int esocial_status);
bool PodeExcluirKelpo(int pStatus);
bool PodeExcluirRegistroESocial(int pStatus);

// Phase-in, hierarchy and certificate. The phase-in reads give 0 when the
// database cannot answer.
rtl::TDateTime GetDataFaseamentoHierarquia(const QString& codHierarquia, const QString& evento);
// sqlHierarquia is composed by the caller from fixed text and integers only.
rtl::TDateTime GetDataFaseamento(const QString& sqlHierarquia, const QString& evento);
rtl::TDateTime getInicioSST(const QString& codHierarquia, const QString& evento);
// "( 'a', 'b' )", each code a quoted literal; empty when the phase has none.
QString GetCodigoHierarquiasPorFases(int pfase);
QString GetFaseHierarquiaMatriz(const QString& pCodigoHierarquia);
QString GetHierarquiaCertificada(const QString& cod_hierarquia);
QString getEsquemaPrincipal(const QString& codHierarquia = {});
bool isEsocialUnificado(const QString& codHierarquia = {});
// 0 when the change was excluded afterwards or cannot be found.
rtl::TDateTime GetDataAlteracaoColaborador(int pIDColaborador, const QString& pEvento);

// Values.
QString getMatriculaESocialColaborador(const QString& tipoPessoa, const QString& codHierarquia,
                                       const QString& codigo);
QString getVinculoEsocial(const QString& pCategoriaEsocial);  // "C", "S" or empty
bool isHoraValida(const QString& hora, int menor, int maior);
bool isHoraValida(const db::Field& hora, int menor, int maior);
QString retCharsEscape(const QString& valor);
QString retCharsInvalidos(const QString& expressao);  // same length as the input
QJsonObject DataSetToJSON(const db::DataSet& pDataSet);

}  // namespace kelpo::ui::esocial
