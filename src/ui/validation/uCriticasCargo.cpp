#include "ui/validation/uCriticasCargo.h"

#include "core/dictionary/Database.h"
#include "core/dictionary/DicionarioPublicado.h"
#include "core/dictionary/Tabela.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "ui/validation/uCriticasApoio.h"

#include <nlohmann/json.hpp>

namespace kelpo::ui {

namespace {

QString s(const char* texto) {
  return QString::fromUtf8(texto);
}

constexpr TRegrasCargoFuncao kCargo{"cargos", "composicaoSalarial", "nomeEvento", "005", "006", "007", "008"};
constexpr TRegrasCargoFuncao kFuncao{"funcoes", "eventosCompSalarial", "eventoNome", "008", "005", "006",
                                     "007"};

}  // namespace

bool TCriticasCargoFuncao::ValidarEventosComposicaoSalarial(const QString& composicao,
                                                            const QString& evento) {
  QString texto = composicao;
  texto.remove(u'[').remove(u']');
  const auto json = nlohmann::ordered_json::parse(texto.toStdString(), nullptr, false);
  if (json.is_discarded() || !json.is_object()) return false;
  for (auto it = json.begin(); it != json.end(); ++it) {
    const QString valor =
        it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString::fromStdString(it->dump());
    if (valor == evento) return true;
  }
  return false;
}

int TCriticasCargoFuncao::tamanhoCodigo() const {
  const db::Field& f = GetField(QStringLiteral("codigo"));
  if (f.Size() > 0) return f.Size();
  const auto dic = core::dicionarioPublicado();
  const core::TTabela* t = dic ? dic->getTabela(s(fRegras.tabela)) : nullptr;
  const core::TCampo* c = t ? t->getCampo(QStringLiteral("codigo")) : nullptr;
  return c ? c->getTamanho() : 0;
}

void TCriticasCargoFuncao::validarCodigoZerado() {
  const QString codigo = GetTexto(QStringLiteral("codigo"));
  if (!codigo.isEmpty() && codigoSoZeros(codigo, tamanhoCodigo()))
    AddErro(QStringLiteral("codigo"), s("O código informado não é válido"), "002");
}

void TCriticasCargoFuncao::validarNomeCbo() {
  const QString nome = QStringLiteral("nome"), cbo = QStringLiteral("codCbo");
  if (FieldExists(nome) && livre(nome) && GetTexto(nome).isEmpty())
    AddErro(nome, s("Nome não informado"), "003");
  if (FieldExists(cbo) && livre(cbo) && IsEmpty(cbo, ccTexto))
    AddErro(cbo, s("CBO (Classificação Brasileira de Ocupação) não informado"), s(fRegras.codigoCbo));
}

bool TCriticasCargoFuncao::Validate() {
  DoValidacoesComum();
  if (fTipoValidacao == vtCadastro || fTipoValidacao == vtTodos) DoValidacoesCadastro();
  return TCriticasGeral::Validate();
}

void TCriticasCargoFuncao::DoValidacoesCadastro() {
  const QString evento = GetTexto(QStringLiteral("evento"));
  const QString valor = QStringLiteral("valorEvento");
  const bool semValor = emBranco(valor, ccValor);
  if (livre(QStringLiteral("evento")) && !evento.isEmpty() &&
      ValidarEventosComposicaoSalarial(GetTexto(s(fRegras.composicao)), evento))
    AddErro(QStringLiteral("evento"),
            s("O evento ") + evento + s(" - ") + GetTexto(s(fRegras.nomeEvento)) +
                s(" foi informado na composição e no complemento salarial."),
            s(fRegras.codigoEventoComposicao));
  if (livre(valor) && !evento.isEmpty() && semValor)
    AddErro(valor, s("O valor do complemento salarial não foi informado."), s(fRegras.codigoValor));
  if (!semValor && evento.isEmpty())
    AddErro(QStringLiteral("evento"), s("O evento do complemento salarial não foi informado."),
            s(fRegras.codigoEvento));
}

// ---------------------------------------------------------------- position

TCriticasCargo::TCriticasCargo(const QString& rotina, db::DataSet* dataset, const QString& tabela)
    : TCriticasCargoFuncao(kCargo, rotina, dataset, tabela) {}
TCriticasCargo::TCriticasCargo(const QString& rotina, const QString& tabela, const Json& json)
    : TCriticasCargoFuncao(kCargo, rotina, tabela, json) {}

void TCriticasCargo::LoadRelacaoGrupoCampo() {
  for (const char* c : {"codigo", "nome"}) AddRelacaoGrupoCampo(QStringLiteral("Geral"), s(c));
  AddRelacaoGrupoCampo(s("Informações gerais"), QStringLiteral("codCbo"));
  for (const char* c : {"evento", "valorEvento", "nomeEvento"})
    AddRelacaoGrupoCampo(s("Composição Salarial"), s(c));
  for (const char* c :
       {"tipoAcumulacao", "tipoContagemTempoEspecial", "numeroLei", "dataLei", "tipoSituacaoGerada"})
    AddRelacaoGrupoCampo(s("Órgão público"), s(c));
}

void TCriticasCargo::DoValidacoesComum() {
  const QString codigo = GetField(QStringLiteral("codigo")).AsString().trimmed();
  if (codigo.isEmpty()) AddErro(QStringLiteral("codigo"), s("Código não informado"), "001");
  validarCodigoZerado();
  // Duplicates are looked for over every position, whatever the user may see.
  // A stored row being browsed (the batch validation walks them) is the
  // position itself, not a duplicate.
  const bool gravado = isFromDataset() && GetDSState() == db::dsBrowse;
  if (!codigo.isEmpty() && !StateIsEdit() && !gravado &&
      existeRegistro(QStringLiteral("cargos"), QStringLiteral("t.codigo = :codigo"),
                     {{QStringLiteral("codigo"), codigo}}, false))
    AddErro(QStringLiteral("codigo"), s("Já existe um cargo com o código informado"), "004");
  validarNomeCbo();
  if (GetTexto(QStringLiteral("empresaPublica")) == u"1") validarOrgaoPublico();
}

void TCriticasCargo::validarOrgaoPublico() {
  auto valido = [&](const char* campo) { return FieldExists(s(campo)) && livre(s(campo)); };
  if (valido("tipoAcumulacao") && GetTexto(QStringLiteral("tipoAcumulacao")).isEmpty())
    AddErro(QStringLiteral("tipoAcumulacao"), s("Acumulação não informada"), "013");
  if (valido("tipoContagemTempoEspecial") && GetTexto(QStringLiteral("tipoContagemTempoEspecial")).isEmpty())
    AddErro(QStringLiteral("tipoContagemTempoEspecial"), s("Contagem de tempo especial não informada"),
            "014");
  if (valido("numeroLei")) {
    const QString lei = GetTexto(QStringLiteral("numeroLei"));
    bool inteiro = false;
    lei.toLongLong(&inteiro);
    if (lei.isEmpty())
      AddErro(QStringLiteral("numeroLei"), s("Número da lei não informado"), "009");
    else if (!inteiro)
      AddErro(QStringLiteral("numeroLei"), s("Número da lei deve conter apenas números"), "010");
  }
  if (valido("dataLei") && IsEmpty(QStringLiteral("dataLei"), ccData))
    AddErro(QStringLiteral("dataLei"), s("Data da lei não informada"), "011");
  if (valido("tipoSituacaoGerada") && GetTexto(QStringLiteral("tipoSituacaoGerada")).isEmpty())
    AddErro(QStringLiteral("tipoSituacaoGerada"), s("Situação gerada pela lei não informada"), "012");
}

// ---------------------------------------------------------------- function

TCriticasFuncao::TCriticasFuncao(const QString& rotina, db::DataSet* dataset, const QString& tabela)
    : TCriticasCargoFuncao(kFuncao, rotina, dataset, tabela) {}
TCriticasFuncao::TCriticasFuncao(const QString& rotina, const QString& tabela, const Json& json)
    : TCriticasCargoFuncao(kFuncao, rotina, tabela, json) {}

void TCriticasFuncao::LoadRelacaoGrupoCampo() {
  AddRelacaoGrupoCampo(s("Informações gerais"), QStringLiteral("codCbo"));
}

void TCriticasFuncao::DoValidacoesComum() {
  const QString campo = QStringLiteral("codigo");
  const QString codigo = GetTexto(campo);
  if (FieldExists(campo) && livre(campo) && codigo.isEmpty())
    AddErro(campo, s("Código não informado"), "001");
  if (FieldExists(campo)) validarCodigoZerado();
  if (FieldExists(QStringLiteral("tipoValidacao")) && GetTexto(QStringLiteral("tipoValidacao")) == u"0" &&
      !codigo.isEmpty() &&
      existeRegistro(QStringLiteral("funcoes"), QStringLiteral("t.codigo = :codigo"),
                     {{QStringLiteral("codigo"), codigo}}))
    AddErro(campo, s("Já existe uma função com o código informado"), "004");
  validarNomeCbo();
}

}  // namespace kelpo::ui
