#include "core/util/funcoesConsultas.h"

#include "core/base/InterfaceProgramas.h"
#include "core/base/uExceptions.h"
#include "core/base/Contexto.h"
#include "core/db/QueryBuilder.h"
#include "platform/db/Query.h"
#include "platform/db/SqlQuote.h"
#include "platform/rtl/Exception.h"

namespace kelpo::core {
namespace {

enum class Aparar { Sim, Nao };

// The first row's column `retorno` of `tabela` where `chave` equals the bound value.
rtl::Variant ler(const QString& tabela, const QString& chave, const QString& retorno,
                 const rtl::Variant& valor, const QString& alias = QStringLiteral("t")) {
  TQueryBuilder b(tabela, alias, true);
  b.setFields(retorno);
  b.addWhere(chave + QStringLiteral(" = :valor"));
  b.setParameter(0, valor);
  auto q = b.CreateQuery();
  if (q->IsEmpty()) return {};
  return q->Fields(0).Value();
}

QString nome(const QString& tabela, const QString& codigo, Aparar aparar,
             const QString& coluna = QStringLiteral("nome")) {
  const QString v = ler(tabela, QStringLiteral("codigo"), coluna, codigo).toString();
  return aparar == Aparar::Sim ? v.trimmed() : v;
}

int64_t inteiro(const QString& texto) {
  bool ok = false;
  const int64_t v = texto.trimmed().toLongLong(&ok);
  if (!ok) throw rtl::EConvertError(QStringLiteral("'%1' não é um valor inteiro válido").arg(texto));
  return v;
}

// A name from data must be a column of the dictionary's table before it is quoted.
QString colunaVerificada(const TQueryBuilder& b, const QString& coluna) {
  if (!b.getField(coluna.trimmed()))
    throw EArgumentoInvalido(QStringLiteral("Campo \"%1\" inexistente.").arg(coluna));
  return db::quoteName(coluna.trimmed());
}

QString nomeFamilia(const QString& tabelaFamilia, const QString& tabela, const QString& codigo) {
  TQueryBuilder b(tabelaFamilia, QStringLiteral("f"), true);
  b.setFields(QStringLiteral("f.nome"));
  b.addLeftJoin(tabela, QStringLiteral("c"), QStringLiteral("c.codFamilia = f.codigo"));
  b.addWhere(QStringLiteral("c.codigo = :codigo"));
  b.setParameter(0, codigo);
  auto q = b.CreateQuery();
  return q->IsEmpty() ? QString() : q->Fields(0).AsString();
}

}  // namespace

QString getNomeCargo(const QString& c) {
  return nome(QStringLiteral("cargos"), c, Aparar::Sim);
}
QString getNomeFuncao(const QString& c) {
  return nome(QStringLiteral("funcoes"), c, Aparar::Sim);
}
QString getNomeCentroCusto(const QString& c) {
  return nome(QStringLiteral("fp_centrocustos"), c, Aparar::Sim);
}
QString getNomeDepartamento(const QString& c) {
  return nome(QStringLiteral("departamentos"), c, Aparar::Sim);
}
QString getNomeAlmoxarifado(const QString& c) {
  return nome(QStringLiteral("smt_almoxarifados"), c, Aparar::Sim, QStringLiteral("descricao"));
}
QString getNomeNivelAlcada(const QString& c) {
  return nome(QStringLiteral("niveis_alcadas"), c, Aparar::Sim);
}
QString getNomeHierarquia(const QString& c) {
  return nome(QStringLiteral("hierarquias"), c, Aparar::Sim);
}
QString getNomeUnidadeNegocio(const QString& c) {
  return nome(QStringLiteral("unidades_negocio"), c, Aparar::Sim);
}
QString getNomeAreaInteresse(const QString& c) {
  return nome(QStringLiteral("sel_areas_interesse"), c, Aparar::Sim);
}
QString getNomeEvento(const QString& c) {
  return nome(QStringLiteral("fp_eventos"), c, Aparar::Sim);
}
QString getNomeLayout(const QString& c) {
  return nome(QStringLiteral("layouts"), c, Aparar::Nao);
}
QString getNomeBanco(const QString& c) {
  return nome(QStringLiteral("bancos"), c, Aparar::Nao);
}
QString getNomeFamiliaCargo(const QString& c) {
  return nome(QStringLiteral("cs_familias_cargos"), c, Aparar::Nao);
}
QString getNomeFamiliaFuncao(const QString& c) {
  return nome(QStringLiteral("cs_familias_funcoes"), c, Aparar::Nao);
}
QString getNomeAgencia(const QString& c) {
  return nome(QStringLiteral("agencias"), c, Aparar::Nao);
}
QString getNomeFamiliaDoCargo(const QString& c) {
  return nomeFamilia(QStringLiteral("cs_familias_cargos"), QStringLiteral("cargos"), c);
}
QString getNomeFamiliaDaFuncao(const QString& c) {
  return nomeFamilia(QStringLiteral("cs_familias_funcoes"), QStringLiteral("funcoes"), c);
}

QString getNomeGrupoPagamento(const QString& id) {
  if (!programasI || !programasI->temModuloAtivo(QStringLiteral("FP"))) return {};
  return ler(QStringLiteral("fp_grupos_pagamento"), QStringLiteral("id"), QStringLiteral("nome"), inteiro(id))
      .toString()
      .trimmed();
}

QString getNomeTurma(const QString& id) {
  try {
    return ler(QStringLiteral("pt_turmas"), QStringLiteral("id"), QStringLiteral("nome"), inteiro(id))
        .toString()
        .trimmed();
  } catch (const std::exception&) {
    mostrarMensagem(QStringLiteral("Código da turma inválido!"), QStringLiteral("Atenção"));
    return {};
  }
}

rtl::Variant getDadoTabela(const QString& tabela, const QString& campoChave, const QString& campoRetorno,
                           const QString& valor, bool lHistorico) {
  if (tabela.isEmpty() || campoChave.isEmpty() || campoRetorno.isEmpty() || valor.isEmpty()) return QString();
  TQueryBuilder b(tabela, QStringLiteral("t"), true);
  b.setFields(colunaVerificada(b, campoRetorno));
  b.addWhere(colunaVerificada(b, campoChave) + QStringLiteral("::text = :valor"));
  b.setParameter(0, valor);
  b.setModoHistorico(lHistorico);
  auto q = b.CreateQuery();
  if (q->IsEmpty() || q->Fields(0).IsNull()) return QString();
  return q->Fields(0).Value();
}

rtl::Variant getDadoTabela(const QString& tabela, const QString& campoRetorno) {
  if (tabela.isEmpty() || campoRetorno.isEmpty()) return QString();
  TQueryBuilder b(tabela, QStringLiteral("t"), true);
  b.setFields(colunaVerificada(b, campoRetorno));
  b.setLimit(1);
  auto q = b.CreateQuery();
  if (q->IsEmpty() || q->Fields(0).IsNull()) return QString();
  return q->Fields(0).Value();
}

QString getPessoa(const QString& idPessoa, int nOpcao, bool comRestricao) {
  TQueryBuilder b(QStringLiteral("pessoas"), QStringLiteral("p"), comRestricao);
  b.setFields(QStringLiteral("p.codigo, p.nome"));
  b.addWhere(QStringLiteral("p.id::text = :id"));
  b.setParameter(0, idPessoa.trimmed());
  auto q = b.CreateQuery();
  if (q->IsEmpty()) return {};
  if (nOpcao == 0) return q->FieldByName(QStringLiteral("codigo")).AsString();
  if (nOpcao == 1) return q->FieldByName(QStringLiteral("nome")).AsString();
  return {};
}

QString getCid(const QString& codigo) {
  return ler(QStringLiteral("tabela_Cid"), QStringLiteral("codigo"), QStringLiteral("descricao"), codigo)
      .toString();
}

QString getTipoLogradouro(const QString& value, bool retornaSigla) {
  return ler(QStringLiteral("tipo_logradouro"), QStringLiteral("codigo"),
             retornaSigla ? QStringLiteral("sigla") : QStringLiteral("descricao"), value)
      .toString();
}

namespace {

QString rotuloPessoa(QChar letra, bool contrato) {
  switch (letra.unicode()) {
    case 'A':
      return QStringLiteral("Autônomo");
    case 'C':
      return QStringLiteral("Candidato");
    case 'D':
      return QStringLiteral("Diretor");
    case 'E':
      return QStringLiteral("Estagiário");
    case 'F':
      return QStringLiteral("Funcionário");
    case 'P':
      return QStringLiteral("Pensionista");
    case 'R':
      return QStringLiteral("Terceiro");
    case 'S':
      return contrato ? QStringLiteral("Estatutário") : QStringLiteral("Servidor");
    case 'T':
      return QStringLiteral("Aposentado");
    default:
      return {};
  }
}

}  // namespace

QString getNomeTipoPessoa(const QString& codigo) {
  return codigo.isEmpty() ? QString() : rotuloPessoa(codigo[0], false);
}

QString getTipoContratoColaborador(const QString& codigo) {
  return codigo.trimmed().isEmpty() ? QString() : rotuloPessoa(codigo[0], true);
}

QString GetDescricaoTipoContrato(const QString& codigo) {
  static const std::pair<const char*, const char*> kTipos[] = {
      {"A", "Aprendizagem"},       {"N", "Indeterminado"},     {"G", "Estágio"}, {"E", "Experiência"},
      {"O", "Obra, serviço, etc"}, {"D", "Prazo determinado"}, {"S", "Safra"},   {"P", "Tempo parcial"},
      {"T", "Temporário"},         {"I", "Trab. Intermitente"}};
  for (const auto& [c, rotulo] : kTipos)
    if (codigo.compare(QLatin1String(c), Qt::CaseInsensitive) == 0) return QString::fromUtf8(rotulo);
  return {};
}

QString getTipoRescisao(const QString& codigo) {
  return codigo.left(1);
}

QString GetNumeroDeficiencia(const QString& letras) {
  const QString v = letras.toUpper().trimmed();
  if (v.contains(QLatin1Char('R'))) return QStringLiteral("6");
  if (v.size() == 1) {
    switch (v[0].unicode()) {
      case 'F':
        return QStringLiteral("1");
      case 'A':
        return QStringLiteral("2");
      case 'V':
        return QStringLiteral("3");
      case 'I':
      case 'M':
        return QStringLiteral("4");
      default:
        return QStringLiteral("0");
    }
  }
  if (v.size() == 2 && (v.contains(QLatin1String("IM")) || v.contains(QLatin1String("MI"))))
    return QStringLiteral("4");
  return QStringLiteral("6");
}

bool isTSV(const QString& categoria) {
  static const QStringList kEmpregados{"101", "102", "103", "104", "105", "106", "107", "108", "111",
                                       "301", "302", "303", "306", "307", "309", "310", "312"};
  return !kEmpregados.contains(categoria);
}

QString getFieldMulta(bool acordo, bool menorAprendiz) {
  if (acordo && menorAprendiz) return QStringLiteral("Fgts_percentualMultaAprAcr");
  if (acordo) return QStringLiteral("Fgts_percentualMultaAcr");
  if (menorAprendiz) return QStringLiteral("Fgts_percentualMultaAprendiz");
  return QStringLiteral("Fgts_percentualMulta");
}

bool isAcordo(const QString& codigoSaque, int versao) {
  return codigoSaque == QLatin1String("07") && versao >= 1;
}

}  // namespace kelpo::core
