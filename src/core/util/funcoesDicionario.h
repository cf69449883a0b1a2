// Pieces of SQL built from the data dictionary or from value lists, small
// existence questions through the query builder, and dataset helpers.
#pragma once

#include "core/db/QueryBuilder.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace kelpo::db {
class DataSet;
class Query;
}  // namespace kelpo::db

namespace kelpo::core {

// "a.col a<col>, ..." over every column of a table or view; an unknown name
// shows "Tabela ou View não existe na estrutura do banco de dados" and gives "".
QString AdicionaTodosOsCampos(const QString& ptabela, const QString& palias, bool campoAlias = false);
QString AdicionaTodosOsCamposTag(const QString& ptabela, const QString& palias);
QString getFieldsWithoutID(const QString& tabela);

// The IN (NOT IN) condition over the values, bound as one array: give the
// fragment to the query builder or the connection with its values.
TFragmentoSql getInWhere(const QString& campo, TInClause inClause, const QStringList& valores);
QString MontaWhereLista(const QStringList& pListaWhere, const QString& pCampo, int pQtd);
QStringList RemontaStringList(const QStringList& pLista, int maxRegistro);
QString addAnd(const TQueryBuilder& builder);

bool IsCodigoExiste(const QString& tabela, const QString& campo, const QString& valor, int id);
bool campoObrigatorio(const QString& rotina, const QString& campo);
bool hierarquiaTemFilhos(const QString& valor);
bool GetHierarquiaPodeIntegrar(const QString& codHierarquia, const QString& pIDPessoa);

// UNION ALL of the calculated, transferred and cumulative-income pay items.
std::unique_ptr<TQueryBuilder> getFichaFinanceiraBuilder();

QString DataSetToJsonString(db::DataSet* dataset);
void refreshQuery(db::DataSet* query);
void fecharDataSet(std::unique_ptr<db::Query>& dataset);

}  // namespace kelpo::core
