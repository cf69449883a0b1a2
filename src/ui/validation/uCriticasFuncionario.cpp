#include "ui/validation/uCriticasFuncionario.h"

#include "core/db/QueryBuilder.h"
#include "core/db/uConnection.h"
#include "core/util/Item.h"
#include "core/util/UtilDatas.h"
#include "platform/db/Connection.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/MemDataSet.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateFormat.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/StringList.h"
#include "ui/lists/putGeral.h"
#include "ui/validation/uCriticasApoio.h"

#include <cmath>

namespace kelpo::ui {

namespace {

QString s(const char* texto) {
  return QString::fromUtf8(texto);
}

int dia(rtl::TDateTime d) {
  return int(std::trunc(d.dayNumber()));
}

bool admissaoPorTransferencia(const QString& tipo, std::initializer_list<const char*> tipos) {
  for (const char* t : tipos)
    if (tipo.compare(QLatin1String(t), Qt::CaseInsensitive) == 0) return true;
  return false;
}

}  // namespace

TCriticasFuncionario::TCriticasFuncionario(const QString& rotina, db::DataSet* dataset, const QString& tabela)
    : TCriticasRemunerado(rotina, dataset, tabela) {
  carregarSucessao();
  fTipoValidacao = vtTodos;
}

TCriticasFuncionario::TCriticasFuncionario(const QString& rotina, const QString& tabela, const Json& json)
    : TCriticasRemunerado(rotina, tabela, json) {
  carregarSucessao();
  fTipoValidacao = vtTodos;
}

TCriticasFuncionario::~TCriticasFuncionario() = default;

void TCriticasFuncionario::LoaderDataSets() {
  TCriticasRemunerado::LoaderDataSets();
  carregarSucessao();
}

void TCriticasFuncionario::carregarSucessao() {
  if (FieldExists(QStringLiteral("pessoas_transferencias")))
    SetDataSetSucessaoVinculo(JSONToDataSet(QStringLiteral("pessoas_transferencias"),
                                            GetField(QStringLiteral("pessoas_transferencias")).AsString()));
  if (!FieldExists(QStringLiteral("id"))) return;
  const int64_t id = int64_t(GetNumero(QStringLiteral("id")));
  if (fSucessaoVinculo && !fSucessaoVinculo->IsEmpty()) {
    const db::Field* pessoa = fSucessaoVinculo->FindField(QStringLiteral("idPessoa"));
    if (pessoa && !pessoa->IsNull() && int64_t(pessoa->AsFloat()) == id) return;
  }
  core::TQueryBuilder b(QStringLiteral("pessoas_transferencias"), QStringLiteral("t"), false);
  b.addWhere(QStringLiteral("t.idPessoa = :id"), {{QStringLiteral("id"), id}});
  auto q = b.CreateQuery();
  auto copia = std::make_unique<db::MemDataSet>();
  copia->CopyStructure(*q);
  copia->CreateDataSet();
  for (q->First(); !q->Eof(); q->Next()) {
    copia->Append();
    for (int i = 0; i < q->FieldCount(); ++i) copia->Fields(i).SetValue(q->Fields(i).Value());
    copia->Post();
  }
  copia->First();
  SetDataSetSucessaoVinculo(std::move(copia));
}

bool TCriticasFuncionario::Validate() {
  if (fTipoValidacao == vtCadastro || fTipoValidacao == vtTodos) DoValidacoesCadastro();
  if (fTipoValidacao == vtESocial || fTipoValidacao == vtTodos) DoValidacoesESocial();
  return TCriticasGeral::Validate();
}

void TCriticasFuncionario::DoValidacoesCadastro() {
  TCriticasRemunerado::DoValidacoesCadastro();
  DoValidarReadmissao();
  ValidarCamposObrigatorios(QStringLiteral("pessoas"), {QStringLiteral("deficiente")});
  DoValidarMenorIdade();
  if (!IsCampoObrigatorio(QStringLiteral("idEscolaridade")) &&
      Direto(QStringLiteral("idEscolaridade")).isEmpty())
    AddAdvertencia(QStringLiteral("idEscolaridade"), s("Escolaridade não informada"), "117");
  if (!IsCampoObrigatorio(QStringLiteral("ctps_Numero")) && Direto(QStringLiteral("ctps_Numero")).isEmpty())
    AddAdvertencia(QStringLiteral("ctps_Numero"), s("Número da CTPS não informado"), "038");
  if (!IsCampoObrigatorio(QStringLiteral("ctps_Uf")) && Direto(QStringLiteral("ctps_Uf")).isEmpty())
    AddAdvertencia(QStringLiteral("ctps_Uf"), s("Estado de emissão da CTPS não informado"), "040");
  if (naoCandidato()) {
    if (Direto(QStringLiteral("codCategoria")).isEmpty())
      AddErro(QStringLiteral("codCategoria"), s("Categoria não informada"), "072");
    if (Direto(QStringLiteral("codVinculo")).isEmpty())
      AddErro(QStringLiteral("codVinculo"), s("Vínculo empregatício não informado"), "106");
    if (GetField(QStringLiteral("idCargaHoraria")).AsString() == u"0")
      AddErro(QStringLiteral("idCargaHoraria"), s("Carga horária não informada"), "118");
  }
  const QString tipo = Direto(QStringLiteral("tipopessoa")).toUpper();
  if ((tipo == u"F" || tipo == u"S") && Direto(QStringLiteral("recSeguroDesemprego")).isEmpty())
    AddErro(QStringLiteral("recSeguroDesemprego"),
            s("Informe se o colaborador está recebendo Seguro Desemprego no ato da admissão"), "119");
  if (Direto(QStringLiteral("idSindicato")).isEmpty() &&
      GetNumero(QStringLiteral("sindicato_MesDesconto")) > 0)
    AddErro(QStringLiteral("idSindicato"),
            s("Informado mês de desconto sindical sem a informação do sindicato"), "120");
  DoValidarTransferenciaEntrada();
  if (Direto(QStringLiteral("alvaraJudicial")) == u"1" &&
      Direto(QStringLiteral("idProcessoJudicial")).isEmpty())
    AddErro(QStringLiteral("idProcessoJudicial"), s("O número do processo judicial não foi informado"),
            "122");
  DoValidarContratoTrabalho();
  DoValidarValeRefeicao();
  DoValidarValeTransporte();
  DoValidarJornadaPonto();
  DoValidarEstabelecimentoLotacao();
  const QString descricao = GetFuncFoundMatriculaESocial(Direto(QStringLiteral("codHierarquia")),
                                                         Direto(QStringLiteral("matricula_esocial")));
  if (!descricao.isEmpty())
    AddErro(QStringLiteral("matricula_esocial"),
            s("Já existe um colaborador com a matrícula do eSocial:\r") + descricao, "124");
}

QString TCriticasFuncionario::GetFuncFoundMatriculaESocial(const QString& codHierarquia,
                                                           const QString& matricula) const {
  if (matricula.isEmpty()) return {};
  core::TQueryBuilder b(QStringLiteral("pessoas"), QStringLiteral("p"), false);
  b.setFields(QStringLiteral("p.id, p.codigo, p.codHierarquia, h.nome, p.tipoPessoa, p.nome"));
  b.addLeftJoin(QStringLiteral("hierarquias"), QStringLiteral("h"),
                QStringLiteral("h.codigo = p.codHierarquia"));
  b.addWhere(
      QStringLiteral("upper(p.matricula_esocial) = upper(:matricula) and coalesce(p.inativo, '0') <> '1' and "
                     "p.id <> :id and substr(p.codHierarquia, 1, 2) = :empresa"),
      {{QStringLiteral("matricula"), matricula},
       {QStringLiteral("id"), int64_t(GetNumero(QStringLiteral("id")))},
       {QStringLiteral("empresa"), codHierarquia.left(2)}});
  b.setOrderBy(QStringLiteral("p.id"));
  b.setLimit(1);
  auto q = b.CreateQuery();
  if (q->IsEmpty()) return {};
  q->First();
  auto campo = [&](int i) { return q->Fields(i).AsString().trimmed(); };
  rtl::TStringList tipos;
  putTipoPessoa(tipos);
  QString tipo;
  for (int i = 0; i < tipos.Count(); ++i)
    if (core::getCodigo(i, &tipos) == campo(4)) tipo = core::getDescricao(i, &tipos);
  return QStringLiteral(" ID: ") + campo(0) + QStringLiteral("\r") + s(" Matrícula: ") + campo(1) +
         QStringLiteral("\r") + QStringLiteral(" Empresa: ") + campo(2) + QStringLiteral(" - ") + campo(3) +
         QStringLiteral("\r") + QStringLiteral(" Tipo: ") + tipo + QStringLiteral("\r") +
         QStringLiteral(" Nome: ") + campo(5) + QStringLiteral("\r");
}

void TCriticasFuncionario::DoValidarReadmissao() {
  const QString cpf = Direto(QStringLiteral("cpf"));
  GetField(QStringLiteral("dataAdmissao"));
  if (cpf.isEmpty() || IsEmpty(QStringLiteral("dataAdmissao"), ccData)) return;
  const rtl::TDateTime admissao = rtl::DateOf(GetData(QStringLiteral("dataAdmissao")));
  core::TQueryBuilder b(QStringLiteral("pessoas_movimentacoes"), QStringLiteral("pm"), true);
  b.setFields(QStringLiteral("pm.dataInicial"));
  b.addLeftJoin(QStringLiteral("tabela_movimentacoes"), QStringLiteral("t"),
                QStringLiteral("t.codigo = pm.codMovimentacao"));
  b.addLeftJoin(QStringLiteral("pessoas"), QStringLiteral("p"), QStringLiteral("p.id = pm.idPessoa"));
  // Fewer than three months before the admission.
  b.addWhere(
      QStringLiteral("t.caracteristica = 'R' and pm.dataFinal is null and t.codSefip in ('I1', 'H') and "
                     "p.tipoPessoa = 'F' and p.cpf = :cpf and cast(pm.dataInicial as date) <= :admissao and "
                     "pm.dataInicial > cast(:admissao as timestamp) - interval '3 months'"),
      {{QStringLiteral("cpf"), cpf}, {QStringLiteral("admissao"), admissao}});
  b.setOrderBy(QStringLiteral("pm.dataInicial"));
  auto q = b.CreateQuery();
  if (q->IsEmpty()) return;
  q->First();
  AddAdvertencia(QStringLiteral("dataAdmissao"),
                 s("De acordo com a Portaria nº 383 de 19/06/92, Art. 2º - Considera-se fraudulenta a "
                   "rescisão seguida de "
                   "recontratação ou de permanência do trabalhador em serviço quando ocorrida dentro dos 90 "
                   "dias subsequentes "
                   "à data em que formalmente a rescisão se operou. (Funcionário demitido em ") +
                     rtl::DateToStr(rtl::DateOf(q->Fields(0).AsDateTime())) + QLatin1Char(')'),
                 "114");
}

void TCriticasFuncionario::DoValidarMenorIdade() {
  const rtl::TDateTime nascimento = DataDireta(QStringLiteral("dataNascimento"));
  const rtl::TDateTime admissao = DataDireta(QStringLiteral("dataAdmissao"));
  if (!IsCampoObrigatorio(QStringLiteral("dataNascimento")) && dia(nascimento) == 0) {
    AddAdvertencia(QStringLiteral("dataNascimento"), s("Data de nascimento não informada"), "034");
    return;
  }
  if (Direto(QStringLiteral("alvaraJudicial")) != u"0" || dia(admissao) == 0) return;
  const int idade = core::Idade(admissao, nascimento);
  if (Direto(QStringLiteral("codCategoria")) == u"07") {
    if (idade < 14)
      AddAdvertencia(QStringLiteral("dataNascimento"),
                     s("O Menor Aprendiz tem menos de 14 anos e não possui Alvará Judicial"), "115");
  } else if (idade < 16) {
    AddAdvertencia(QStringLiteral("dataNascimento"),
                   s("O Colaborador é menor de 16 anos e não possui Alvará Judicial"), "116");
  }
}

void TCriticasFuncionario::DoValidarTransferenciaEntrada() {
  const QString tipo = Direto(QStringLiteral("tipoAdmissao"));
  GetField(QStringLiteral("dataTransferenciaEntrada"));
  if (admissaoPorTransferencia(tipo, {"3", "4"}) &&
      IsEmpty(QStringLiteral("dataTransferenciaEntrada"), ccData))
    AddAdvertencia(QStringLiteral("dataTransferenciaEntrada"),
                   s("Admissão por transferência, é necessário informadar a data de entrada"), "121");
}

void TCriticasFuncionario::DoValidarContratoTrabalho() {
  bool achou = false;
  if (fContratos) {
    if (fContratos->IsEmpty() || Direto(QStringLiteral("idCargaHoraria")).isEmpty()) return;
    percorrer(*fContratos, [&] {
      if (fContratos->FieldByName(QStringLiteral("tipo")).AsString().trimmed() == u"P") achou = true;
    });
  } else {
    achou = existeRegistro(QStringLiteral("pessoas_contratos_trabalho"),
                           QStringLiteral("t.idPessoa = :pessoa and t.tipo = 'P'"),
                           {{QStringLiteral("pessoa"), int64_t(GetNumero(QStringLiteral("id")))}}, false);
  }
  if (!achou) return;
  const QStringList linha = lerRegistro(
      QStringLiteral("cargahoraria"), QStringLiteral("t.ch_semanal"), QStringLiteral("t.id = :id"),
      {{QStringLiteral("id"), int64_t(GetNumero(QStringLiteral("idCargaHoraria")))}}, false);
  if (linha.isEmpty() || linha.first().toDouble() <= 30) return;
  AddErro(QStringLiteral("idCargaHoraria"),
          s("O regime de trabalho por tempo parcial (contrato de trabalho) caracteriza-se por ter carga "
            "horária de "
            "até 30 horas semanais. O colaborador possui carga horária semanal de ") +
              linha.first() + s(" horas"),
          "123");
}

void TCriticasFuncionario::DoValidarEstabelecimentoLotacao() {
  const QString estab = QStringLiteral("idEstabelecimento"), lotacao = QStringLiteral("idLotacao");
  if (!IsCampoObrigatorio(estab) && IsEmpty(estab, ccValor))
    AddErro(estab, s("Estabelecimento do colaborador não informado"), "196");
  if (!IsCampoObrigatorio(lotacao) && IsEmpty(lotacao, ccValor))
    AddErro(lotacao, s("Lotação tributária do colaborador não informada"), "197");
  const QString hierarquia = GetTexto(QStringLiteral("codHierarquia"));
  auto daHierarquia = [&](const char* tabela, const QString& campo) {
    return registroDaHierarquia(s(tabela), int64_t(GetNumero(campo)), hierarquia);
  };
  if (GetNumero(estab) > 0 && !daHierarquia("estabelecimentos", estab))
    AddErro(estab, s("O estabelecimento informado não faz parte da hierarquia definida"), "198");
  if (GetNumero(lotacao) > 0 && !daHierarquia("lotacoes_tributarias", lotacao))
    AddErro(lotacao, s("A lotação informada não faz parte da hierarquia definida"), "199");
}

void TCriticasFuncionario::ValidarGrupoInfoTrabalhadorComuns() {
  TCriticasRemunerado::ValidarGrupoInfoTrabalhadorComuns();
  if (Direto(QStringLiteral("racaCor")) != u"6") return;
  const rtl::TDateTime admissao = DataDireta(QStringLiteral("dataAdmissao"));
  if (dia(admissao) <= 0) return;
  rtl::TDateTime referencia = admissao;
  const rtl::TDateTime entrada = DataDireta(QStringLiteral("dataTransferenciaEntrada"));
  if (dia(entrada) > 0 && dia(entrada) > dia(referencia)) referencia = entrada;
  if (dia(referencia) < dia(rtl::EncodeDate(2024, 4, 22)))
    AddAdvertencia(
        QStringLiteral("racaCor"),
        s("A raça/cor \"Não informado\" será descontinuada em 22/04/2024 e por isso, é interessante "
          "definí-la corretamente"),
        "031");
  else
    AddAdvertencia(QStringLiteral("racaCor"),
                   s("A raça/cor \"Não informado\" não pode ser utilizada desde 22/04/2024"), "031");
}

void TCriticasFuncionario::ValidarGrupoSucessaoVinculo() {
  if (admissaoPorTransferencia(Direto(QStringLiteral("tipoAdmissao")), {"3", "4"}) && fSucessaoVinculo &&
      fSucessaoVinculo->IsEmpty())
    AddCritica(QStringLiteral("sucessaoVinculo"),
               s("Colaborador transferido sem informações da sucessão de vínculo"), "192");
}

void TCriticasFuncionario::DoValidarJornadaPonto() {
  if (!GetTexto(QStringLiteral("codescala")).isEmpty() && GetTexto(QStringLiteral("dataescala")).isEmpty())
    AddErro(QStringLiteral("dataEscalaTrabalho"),
            s("É necessário informar a data de ingresso na escala de trabalho"), "112");
}

void TCriticasFuncionario::doValidarVinculoRegPrev() {
  if (!IsEmpresaPublica() || IsEmpty(QStringLiteral("codVinculo"), ccTexto) ||
      IsEmpty(QStringLiteral("tipoRegimePrev"), ccTexto))
    return;
  const QString vinculo = GetTexto(QStringLiteral("codVinculo")),
                regime = GetTexto(QStringLiteral("tipoRegimePrev"));
  if (vinculo == u"30" && regime != u"2")
    AddErro(QStringLiteral("tipoRegimePrev"),
            s("Para o vínculo informado, o regime previdenciário deve ser RPPS"), "132");
  else if (vinculo != u"30" && regime == u"2")
    AddErro(QStringLiteral("tipoRegimePrev"),
            s("Para o vínculo informado, o regime previdenciário deve ser RGPS"), "132");
}

void TCriticasFuncionario::ValidarEscalaTrabalho() {
  if (Bruto(QStringLiteral("tipoRegimeJornada")) != u"1" || !GetTexto(QStringLiteral("codescala")).isEmpty())
    return;
  if (isCVObrigatorio())
    AddErro(QStringLiteral("codescala"), s("Escala de trabalho não informada"), "193");
  else
    AddAdvertencia(QStringLiteral("codescala"), s("Escala de trabalho não informada"), "193");
}

void TCriticasFuncionario::DoValidacoesESocial() {
  TCriticasRemunerado::DoValidacoesESocial();
  doValidarVinculoRegPrev();
  if (Direto(QStringLiteral("matricula_esocial")).isEmpty())
    AddAdvertencia(QStringLiteral("matricula_esocial"),
                   s("A matrícula eSocial será gerada automaticamente pelo sistema."), "300");
  if (!Direto(QStringLiteral("matAnotJud")).isEmpty())
    AddAdvertencia(
        QStringLiteral("matAnotJud"),
        s("A matrícula para anotação judicial possui prerrogativa do Poder Judiciário Trabalhista e apenas "
          "deve ser informada quando necessário."),
        "300");
  DoValidarGrupoCeletista();
  DoValidarContratoEsocial();
  doValidarInformacoesComplementares();
  DoValidarTrabalhadorTemporario();
  ValidarEscalaTrabalho();
  ValidarGrupoSucessaoVinculoEsocial();
}

void TCriticasFuncionario::validarClt() {
  struct Regra {
    const char *campo, *codigo, *mensagem;
  };
  for (const Regra& r : {Regra{"indicativoAdmissao", "149", "Indicativo de admissão não informado"},
                         Regra{"tipoRegimeJornada", "104", "Tipo de regime da jornada não informado"},
                         Regra{"natureza_atividade", "150", "Natureza da atividade não informada"},
                         Regra{"idSindicato", "151", "Sindicato não informado"},
                         Regra{"tipoAdmissaoESocial", "168", "Tipo de admissão esocial não informado"}}) {
    const QString v = GetTexto(s(r.campo));
    if (v.isEmpty() || v == u"0") AddErro(s(r.campo), s(r.mensagem), s(r.codigo));
  }
}

void TCriticasFuncionario::DoValidarGrupoCeletista() {
  const QString regime = GetTexto(QStringLiteral("tipoRegimePrev"));
  static const QStringList categoriasRgps{"101", "102", "103", "105", "106", "111"};
  if (regime.isEmpty() || regime == u"0")
    AddErro(QStringLiteral("tipoRegimePrev"), s("Tipo de regime previdenciário não informado"), "132");
  else if (regime == u"2" &&
           categoriasRgps.contains(GetTexto(QStringLiteral("codcategoriaesocial")), Qt::CaseInsensitive))
    AddErro(QStringLiteral("tipoRegimePrev"),
            s("Tipo de regime previdenciário não permitido para as categorias eSocial [101, 102, 103, 105, "
              "106, 111]"),
            "199");
  if (GetTexto(QStringLiteral("pub_tipoRegTrabalho")) == u"1") validarClt();
  if (GetTexto(QStringLiteral("tipoPessoa")).toUpper() == u"F") validarClt();
  ValidarGrupoFGTS();
  ValidarGrupoTrabalhadorTemporario();
}

void TCriticasFuncionario::DoValidarContratoEsocial() {
  const QString contratos = QStringLiteral("pessoas_contratos_trabalho");
  if (!fContratos || fContratos->IsEmpty()) {
    if (isCVObrigatorio())
      AddErro(contratos, s("É necessário informar pelo menos um contrato de trabalho"), "152");
    else
      AddAdvertencia(contratos, s("Nenhum contrato de trabalho foi definido"), "152");
  } else {
    bool vigente = false;
    fContratos->First();
    for (; !fContratos->Eof(); fContratos->Next()) {
      const db::Field* f = fContratos->FindField(QStringLiteral("contratoVigente"));
      if (f && f->AsString().trimmed() == u"1") {
        vigente = true;
        break;
      }
    }
    if (!vigente) {
      AddErro(QStringLiteral("contratoVigente"), s("Não foi informado nenhum contrato de trabalho vigente"),
              "153");
      return;
    }
    const QString categoria = Direto(QStringLiteral("codCategoriaEsocial"));
    if (categoria.startsWith(u'3') && GetTexto(QStringLiteral("pub_tipo_provimento")) == u"2" &&
        GetTexto(QStringLiteral("codFuncao")).isEmpty())
      AddErro(
          contratos,
          s("É necessário informa o código da função quando a categoria esocial for agente público e tipo "
            "provimento = 2"),
          "161");
    if (categoria == u"111" && Direto(QStringLiteral("codcategoria")) != u"04")
      AddErro(QStringLiteral("pessoas_categoria"),
              s("Os colaboradores com contrato de trabalho intermitente devem ter categoria 04"), "161");
    if (!GetTexto(QStringLiteral("pub_codCarreiraPublica")).isEmpty() &&
        dia(GetData(QStringLiteral("pub_dtIngrCarreiraPublica"))) == 0)
      AddErro(QStringLiteral("contratoVigente"), s("Data de Ingressão na carreira pública não informada"),
              "162");
    const db::Field& fim = fContratos->FieldByName(QStringLiteral("datafinal"));
    const int diaFinal = fim.IsNull() ? 0 : dia(fim.AsDateTime());
    if (diaFinal > 0) {
      const db::Field& entrada = GetField(QStringLiteral("datatransferenciaEntrada"));
      const QString tipoAdmissao = GetTexto(QStringLiteral("tipoAdmissaoESocial"));
      if (entrada.IsNull() && diaFinal < dia(GetData(QStringLiteral("dataadmissao"))))
        AddErro(QStringLiteral("datafinal"),
                s("Data final do contrato deve ser igual ou posterior a data de admissão"), "163");
      else if (!tipoAdmissao.isEmpty() && tipoAdmissao.toInt() > 1 && !entrada.IsNull() &&
               diaFinal < dia(GetData(QStringLiteral("datatransferenciaEntrada"))))
        AddErro(
            QStringLiteral("datafinal"),
            s("Data final do contrato deve ser igual ou posterior a data de entrada (sucessão de vínculo)."),
            "163");
    }
    if (categoria == u"106") {
      if (fContratos->FieldByName(QStringLiteral("tipo")).AsString().trimmed() != u"T")
        AddErro(QStringLiteral("trabTemporario"), s("Contrato do tipo \"Temporário\" não informado"), "196");
      if (fContratos->FieldByName(QStringLiteral("hiplegtrabtemporario")).AsString().trimmed() == u"1" &&
          fContratos->FieldByName(QStringLiteral("idPessoaSubstituto")).AsFloat() == 0)
        AddErro(QStringLiteral("idPessoaSubstituto"),
                s("Colaborador substituído não informado no contrato de trabalho"), "198");
    }
  }
  const QString categoria = Direto(QStringLiteral("codCategoriaEsocial"));
  if (categoria.isEmpty()) return;
  const rtl::TDateTime admissao = GetData(QStringLiteral("dataadmissao"));
  const QString extinta = s("Categoria informada foi extinta.");
  if (IsCategoriaESocialValida(categoria, admissao)) {
    if (!GetTexto(QStringLiteral("id")).isEmpty() && !IsCategoriaESocialValida(categoria, rtl::Date()))
      AddErro(QStringLiteral("pessoas_categoria"), extinta, "161");
  } else {
    AddErro(QStringLiteral("pessoas_categoria"), extinta, "161");
  }
  if (!IsCategoriaCompativeClasTribTpLot(categoria, int64_t(GetField(QStringLiteral("idLotacao")).AsFloat())))
    AddErro(QStringLiteral("pessoas_categoria"),
            s("Categoria informada incompatívelel com a classificação tributária e tipo de lotação."), "161");
}

void TCriticasFuncionario::DoValidarTrabalhadorTemporario() {
  if (Direto(QStringLiteral("codCategoriaEsocial")) != u"106") return;
  GetField(QStringLiteral("idLotacao"));
  const QStringList l = lerRegistro(
      QStringLiteral("lotacoes_tributarias"),
      QStringLiteral(
          "t.end_tipoLogradouro, t.end_logradouro, t.end_numero, t.end_cep, t.end_bairro, t.end_uf, "
          "t.codMunicipio"),
      QStringLiteral("t.id = :id"), {{QStringLiteral("id"), int64_t(GetNumero(QStringLiteral("idLotacao")))}},
      false);
  QString mensagem;
  if (l.isEmpty()) {
    mensagem = s("Nenhuma lotação tributária localizada para o colaborador");
  } else {
    const char* rotulos[] = {
        "Tipo de logradouro, ", "Logradouro, ", "Nº do logradouro, ", "CEP, ", "Bairro, ", "UF, ",
        "Código do município, "};
    QString lista;
    for (int i = 0; i < 7; ++i)
      if (l.at(i).isEmpty() && (i < 6 || naoCandidato())) lista += s(rotulos[i]);
    lista = lista.trimmed();
    if (lista.endsWith(u',')) lista.chop(1);
    if (!lista.isEmpty())
      mensagem =
          s("Para trabalhador temporário, é necessário informar o(s) seguinte(s) campo(s) no cadastro da "
            "lotação tributária: ") +
          lista;
  }
  if (!mensagem.isEmpty()) AddErro(QStringLiteral("localTempDom"), mensagem, "197");
}

void TCriticasFuncionario::ValidarGrupoSucessaoVinculoEsocial() {
  const QString tipo = GetTexto(QStringLiteral("tipoAdmissaoESocial"));
  if (tipo.isEmpty() || tipo == u"0" || !admissaoPorTransferencia(tipo, {"2", "3", "4"})) return;
  if (fSucessaoVinculo) {
    if (fSucessaoVinculo->IsEmpty()) {
      AddErro(QString(), s("Sucessão de vínculo não informada"), "177");
    } else {
      if (fSucessaoVinculo->FieldByName(QStringLiteral("matriculaorigem")).AsString().trimmed().isEmpty())
        AddErro(QStringLiteral("matriculaorigem"), s("Matrícula origem não informada da sucessão de vínculo"),
                "178");
      if (fSucessaoVinculo->FieldByName(QStringLiteral("cnpjempresaorigem")).AsString().trimmed().isEmpty())
        AddErro(QStringLiteral("cnpjempresaorigem"),
                s("Cnpj da empresa origem não informada da sucessão de vínculo"), "179");
    }
  }
  if (GetTexto(QStringLiteral("dataTransferenciaEntrada")).isEmpty())
    AddErro(QStringLiteral("dataTransferenciaEntrada"),
            s("Admissão por transferência, é necessário informar a data de entrada"), "121");
  const rtl::TDateTime entrada = GetData(QStringLiteral("dataTransferenciaEntrada"));
  if (!fSucessaoVinculo || fSucessaoVinculo->IsEmpty() || dia(entrada) <= 0) return;
  const QString inscricao =
      fSucessaoVinculo->FieldByName(QStringLiteral("tpInscEmpresaOrigem")).AsString().trimmed();
  if (inscricao == u"6" && dia(entrada) > dia(rtl::EncodeDate(2011, 12, 31)))
    AddErro(QStringLiteral("dataTransferenciaEntrada"),
            s("data de admissão, somente é possível informar [CEI] se for igual ou anterior a 31/12/2011"),
            "196");
  else if (inscricao == u"5" && dia(entrada) > dia(rtl::EncodeDate(1998, 7, 1)))
    AddErro(QStringLiteral("dataTransferenciaEntrada"),
            s("data de admissão, somente é possível informar [CGC] se for igual ou anterior a 01/07/1998"),
            "197");
}

}  // namespace kelpo::ui
