// Lookups of a description by its code, through the query builder with the
// user restriction, and the fixed code tables of person, contract and
// statutory codes.
#pragma once

#include "platform/rtl/Variant.h"

#include <QString>

namespace kelpo::core {

QString getNomeCargo(const QString& codigo);
QString getNomeFuncao(const QString& codigo);
QString getNomeCentroCusto(const QString& codigo);
QString getNomeDepartamento(const QString& codigo);
QString getNomeAlmoxarifado(const QString& codigo);
QString getNomeNivelAlcada(const QString& codigo);
QString getNomeHierarquia(const QString& codigo);
QString getNomeUnidadeNegocio(const QString& codigo);
// Empty without reading when the payroll module is not active; EConvertError
// for a text that is not a whole number.
QString getNomeGrupoPagamento(const QString& id);
// A text that is not a whole number shows "Código da turma inválido!".
QString getNomeTurma(const QString& id);
QString getNomeAreaInteresse(const QString& codigo);
QString getNomeEvento(const QString& codigo);
QString getNomeLayout(const QString& codigo);
QString getNomeBanco(const QString& codigo);
QString getNomeFamiliaCargo(const QString& codigo);
QString getNomeFamiliaDoCargo(const QString& codigoCargo);
QString getNomeFamiliaFuncao(const QString& codigo);
QString getNomeFamiliaDaFuncao(const QString& codigoFuncao);
QString getNomeAgencia(const QString& codigo);

// A column of the row whose key equals `valor`; tables and columns must be
// known to the data dictionary. Empty text for empty arguments, no row or null.
rtl::Variant getDadoTabela(const QString& tabela, const QString& campoChave, const QString& campoRetorno,
                           const QString& valor, bool lHistorico = false);
rtl::Variant getDadoTabela(const QString& tabela, const QString& campoRetorno);
QString getPessoa(const QString& idPessoa, int nOpcao, bool comRestricao);
QString getCid(const QString& codigo);
QString getTipoLogradouro(const QString& value, bool retornaSigla);

QString getNomeTipoPessoa(const QString& codigo);
QString getTipoContratoColaborador(const QString& codigo);
QString GetDescricaoTipoContrato(const QString& codigo);
QString getTipoRescisao(const QString& codigo);
QString GetNumeroDeficiencia(const QString& letras);
bool isTSV(const QString& categoria);
QString getFieldMulta(bool acordo, bool menorAprendiz);
bool isAcordo(const QString& codigoSaque, int versao);

}  // namespace kelpo::core
