// Helpers shared by the evaluation, climate-survey and goal screens.
#pragma once

#include "platform/rtl/Currency.h"

#include <QString>
#include <QStringList>

namespace kelpo::core {

// Answered share of the matrix, in percent with two decimals; 0 without questionnaire or rows.
rtl::Currency getPercentualAvaliacaoRespondida(int idAvaliacao, const QString& codQuestionario);
rtl::Currency getPercentualPesquisaRespondida(int idPesquisa, const QString& codQuestionario);
QString getDescricaoPessoa(const QString& codFormaAvaliacao, int id, const QString& codigo,
                           const QString& nome, const QString& codNivelAlcada, const QString& cpf);
bool getStatusMetaVinculada(QStringList& lista, int idMeta);
bool getStatusMetaRespondida(QStringList& lista, int idMeta);

QString getDescricaoFormaCalculoIndividual(const QString& codigo);
QString getDescricaoFormaCalculoFinal(const QString& codigo);
QString getDescricaoFormaAvaliacao(const QString& codigo);
QString getDescricaoFormaPesquisa(const QString& codigo);

}  // namespace kelpo::core
