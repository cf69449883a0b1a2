#include "ui/validation/uCriticasHierarquia.h"

#include "core/db/QueryBuilder.h"
#include "core/util/Util.h"
#include "core/util/funcoesDatas.h"
#include "core/util/funcoesValidacao.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateTime.h"
#include "ui/lists/putGeral.h"
#include "ui/validation/uCriticasApoio.h"

#include <vector>

namespace kelpo::ui {

namespace {

QString s(const char* texto) {
  return QString::fromUtf8(texto);
}

bool umDe(const QString& valor, std::initializer_list<const char*> codigos,
          Qt::CaseSensitivity cs = Qt::CaseInsensitive) {
  for (const char* c : codigos)
    if (valor.compare(QLatin1String(c), cs) == 0) return true;
  return false;
}

}  // namespace

void TCriticasHierarquia::LoadRelacaoGrupoCampo() {
  struct Grupo {
    const char* nome;
    std::vector<const char*> campos;
  };
  static const Grupo relacao[] = {
      {"Geral", {"tipoInscricao", "numInscricao"}},
      {"Atividade",
       {"classificacaoTributaria", "codSREP", "indSituacaoEspecial", "codAtividadeEconomica",
        "codNaturezaJuridica", "indCooperativa"}},
      {"FGTS e Previdência Social", {"prevFaturamento", "fatorFap", "aliquotaRat"}},
      {"Contato / Responsável", {"cpfContatoResponsavel"}},
      {"Isenção / Alteração de alíquota",
       {"tipoProcFAP", "numProcFAP", "isencao_Ministerio", "isencao_Certificado", "isencao_Data",
        "isencao_Vencimento"}},
      {"Bancária / Integrações", {"ctb_codEmpresa"}},
      {"Órgão público",
       {"codSIAFI", "tipoEsfera", "tipoPoder", "tipoEntidade", "entefederativo", "podersubteto",
        "nomeentefederativo", "cnpjentefederativo", "codmunentefederativo", "ufentefederativo",
        "valorsubteto"}},
      {"Esquema do Ente Federativo", {"esquemaPrincipal"}},
  };
  for (const Grupo& g : relacao)
    for (const char* campo : g.campos) AddRelacaoGrupoCampo(s(g.nome), s(campo));
}

bool TCriticasHierarquia::Validate() {
  DoValidacoesCadastro();
  if (fTipoValidacao == vtESocial || fTipoValidacao == vtTodos) DoValidacoesESocial();
  return TCriticasGeral::Validate();
}

void TCriticasHierarquia::DoValidacoesESocial() {
  ValidarPeriodoValidade(QStringLiteral("codigo"));
  if (!GetTexto(QStringLiteral("esquemaPrincipal")).isEmpty())
    AddAdvertencia(
        QStringLiteral("esquemaPrincipal"),
        s("Envio eSocial centralizado pela hierarquia do Ente Federativo;") + QChar(13) +
            s("-  Se a natureza for compatível, esta hierarquia enviará a sua adesão e a situação \"sem "
              "movimento\" no fechamento dos periódicos"));
}

void TCriticasHierarquia::DoValidacoesCadastro() {
  const QString codigo = QStringLiteral("codigo"), nome = QStringLiteral("nome");
  if (livre(codigo) && emBranco(codigo)) AddErro(codigo, s("Código da Hierarquia não informado"));
  if (livre(codigo) && GetTexto(codigo).length() > 15) AddErro(codigo, s("Código da hierarquia inválido"));
  if (livre(codigo) && StateIsInsert() &&
      existeRegistro(QStringLiteral("hierarquias"), QStringLiteral("t.codigo = :codigo"),
                     {{QStringLiteral("codigo"), GetTexto(codigo)}}, false))
    AddErro(codigo, s("Já existe uma divisão hierárquica com o código informado"));
  if (livre(nome) && emBranco(nome)) AddErro(nome, s("Nome da hierarquia não informado"));
  if (livre(nome) && GetTexto(nome).length() > 115) AddErro(nome, s("Nome da hierarquia inválido"));

  const QString fap = QStringLiteral("fatorFAP");
  if (livre(fap) && emBranco(fap, ccValor)) AddErro(fap, s("Fator FAP não informado"));
  double valorFap = 0;
  if (livre(fap) && (!LerNumero(fap, valorFap) || valorFap == 0)) AddErro(fap, s("Fator FAP inválido"));
  if (livre(fap) && (valorFap < 0.5 || valorFap > 2)) AddErro(fap, s("Fator FAP deve ter valor de 0.5 a 2"));

  struct Percentual {
    const char* campo;
    const char* mensagem;
    bool soPositivo;  // only a value above zero is checked, and only its upper bound
  };
  for (const Percentual& p :
       {Percentual{"aliquotaPrevEmpresa", "Alíquota de previdência empresa deve ter valor de 0 a 100", true},
        Percentual{"aliquotaRat", "Alíquota RAT deve ter valor de 0 a 100", true},
        Percentual{"aliquotaPis", "Contribuição PIS deve ter valor de 0 a 100", false},
        Percentual{"aliquotaOutEntidades", "Outras entidades deve ter valor de 0 a 100", false},
        Percentual{"aliquotaProducao", "Comercialização de produção deve ter valor de 0 a 100", false},
        Percentual{"aliquotaOutEntTransp", "Outras entidades - Transportador deve ter valor de 0 a 100",
                   false},
        Percentual{"isencaoFilantropia", "Isenção de filantropia deve ter valor de 0 a 100", false},
        Percentual{"aliquotaDesportivoPatrocinio", "Eventos desportivo/patrocínio deve ter valor de 0 a 100",
                   false},
        Percentual{"ratAgNocivo15Anos",
                   "Percentual de aposentadoria especial 15 anos deve ter valor de 0 a 100", false},
        Percentual{"ratAgNocivo20Anos",
                   "Percentual de aposentadoria especial 20 anos deve ter valor de 0 a 100", false},
        Percentual{"ratAgNocivo25Anos",
                   "Percentual de aposentadoria especial 25 anos deve ter valor de 0 a 100", false}}) {
    const QString campo = s(p.campo);
    if (!livre(campo) || !FieldExists(campo)) continue;
    const double v = GetNumero(campo);
    if (p.soPositivo ? (v > 0 && v > 100) : (v < 0 || v > 100)) AddErro(campo, s(p.mensagem));
  }

  const QString municipio = QStringLiteral("codMunicipio");
  if (livre(municipio) && FieldExists(municipio) && !emBranco(municipio)) {
    const QString texto = GetTexto(municipio);
    bool inteiro = false;
    const qlonglong n = texto.toLongLong(&inteiro);
    if (!inteiro || n == 0 || texto.length() > 6 ||
        !existeRegistro(QStringLiteral("tabela_municipios"), QStringLiteral("t.codigo = :codigo"),
                        {{QStringLiteral("codigo"), texto}}))
      AddErro(municipio, s("Código do município inválido"));
  }

  validarInscricao();

  const QString sindical = QStringLiteral("homologNet_inscricaoSindical");
  if (livre(sindical) && !emBranco(sindical) && !core::validarCNPJ(GetTexto(sindical)))
    AddErro(sindical, s("CNPJ inválido da entidade sindical"));
  const QString tomador = QStringLiteral("homologNet_inscricaoTomador"),
                tipoTomador = QStringLiteral("homologNet_tipoInscTomador");
  if (livre(tomador) && !emBranco(tomador)) {
    const QString tipo = GetTexto(tipoTomador), numero = GetTexto(tomador);
    if (tipo.isEmpty())
      AddErro(tipoTomador, s("Tipo de inscrição do tomador não informado"));
    else if (tipo == u"1" && !core::validarCNPJ(numero))
      AddErro(tomador, s("CNPJ inválido do tomador/obra"));
    else if (tipo == u"2" && !core::validarCEI(numero))
      AddErro(tomador, s("CEI inválido do tomador/obra"));
    else if (tipo == u"3" && !core::validarCPF(numero))
      AddErro(tomador, s("CPF inválido do tomador/obra"));
  }

  validarResponsavel();
  validarSMT();
  validarDadosIsencao();
  validarAtividade();

  const QString ctb = QStringLiteral("ctb_codEmpresa");
  if (!IsCampoObrigatorio(ctb) && GetTexto(QStringLiteral("chkAtivarIntegracaoFinCon")) == u"1" &&
      FieldExists(ctb) && emBranco(ctb))
    AddErro(ctb, s("Código da empresa para integração não informado"));
  const QString classificacao = QStringLiteral("classificacaoTributaria"),
                rural = QStringLiteral("opcaoContribPrevRural");
  if (limpo(classificacao) && umDe(GetTexto(classificacao), {"07", "08", "21"}, Qt::CaseSensitive) &&
      emBranco(rural))
    AddErro(rural, s("Opção de tributação da contribuição previdenciária para produtor rural não informada"));

  if (IsEmpresaPublica()) validarOrgaoPublico();
}

bool TCriticasHierarquia::isMatriz() const {
  return GetField(QStringLiteral("codigo")).AsString().trimmed().length() == 2;
}

QString TCriticasHierarquia::getInscricaoMatriz() const {
  const QStringList r = lerRegistro(QStringLiteral("hierarquias"), QStringLiteral("t.numInscricao"),
                                    QStringLiteral("t.codigo = :codigo"),
                                    {{QStringLiteral("codigo"), GetTexto(QStringLiteral("codigo")).left(2)}});
  return r.isEmpty() ? QString() : r.front();
}

void TCriticasHierarquia::existeMatrizMesmaInscricao() {
  const QString base = GetTexto(QStringLiteral("numInscricao")).left(8);
  db::Params valores{{QStringLiteral("base"), base}};
  QString condicao = QStringLiteral("length(trim(t.codigo)) = 2 and substr(t.numInscricao, 1, 8) = :base");
  if (StateIsEdit()) {
    condicao += QStringLiteral(" and trim(t.codigo) <> :codigo");
    valores.set(QStringLiteral("codigo"), GetTexto(QStringLiteral("codigo")));
  }
  core::TQueryBuilder b(QStringLiteral("hierarquias"), QStringLiteral("t"), true);
  b.setFields(QStringLiteral("t.codigo"));
  b.addWhere(condicao, valores);
  b.setOrderBy(QStringLiteral("t.codigo"));
  auto q = b.CreateQuery();
  if (q->IsEmpty()) return;
  q->First();
  if (q->RecordCount() == 1)
    AddErro(QStringLiteral("numInscricao"),
            s("A inscrição base \"%1\" é utilizada na hierarquia matriz %2. Para continuar, será necessário "
              "cadastrar esta empresa como uma filial dela.")
                .arg(base, q->Fields(0).AsString().trimmed()));
  else
    AddErro(QStringLiteral("numInscricao"),
            s("A inscrição base \"%1\" é utilizada por outras %2 hierarquias matrizes. Necessário revisar o "
              "cadastro de hierarquias.")
                .arg(base)
                .arg(q->RecordCount()));
}

void TCriticasHierarquia::validarInscricao() {
  const QString tipo = QStringLiteral("tipoInscricao"), numero = QStringLiteral("numInscricao");
  if (livre(tipo) && emBranco(tipo)) AddErro(tipo, s("Tipo de inscrição não informado"));
  if (livre(tipo) && (GetTexto(tipo).length() >= 2 || !umDe(GetTexto(tipo), {"1", "2", "3"})))
    AddErro(tipo, s("Tipo de inscrição inválido"));
  if (livre(numero) && emBranco(numero)) AddErro(numero, s("Nº de inscrição não informado"));
  if (livre(numero) && GetTexto(numero).length() > 14) AddErro(numero, s("Nº de inscrição inválido"));
  if (emBranco(tipo) || emBranco(numero)) return;

  const QString texto = QStringLiteral("Tipo de inscrição CEI depreciada. Necessário informar CNPJ ou CPF");
  if (GetField(tipo).AsString().trimmed() == u"2") {
    if (StateIsInsert())
      AddErro(tipo, texto);
    else
      AddAdvertencia(tipo, texto);
  }
  const QString t = GetField(tipo).AsString().trimmed(), n = GetField(numero).AsString().trimmed();
  if (!livre(tipo) || !livre(numero)) return;
  if (t == u"1" && !core::validarCNPJ(n))
    AddErro(numero, s("CNPJ inválido"));
  else if (t == u"2" && !core::validarCEI(n))
    AddErro(numero, s("CEI inválido"));
  else if (t == u"3" && !core::validarCPF(n))
    AddErro(numero, s("CPF inválido"));
  if (!livre(tipo) || !livre(numero)) return;
  if (isMatriz()) {
    existeMatrizMesmaInscricao();
  } else {
    const QString matriz = getInscricaoMatriz();
    if (n != matriz && !n.startsWith(matriz.left(8))) {
      if (!IsEmpresaPublica())
        AddErro(numero, s("Nº de inscrição inválido. Deverá possuir a mesma base da inscrição matriz"));
      else if (GetTexto(QStringLiteral("cnpjEnteFederativo")) != matriz)
        AddErro(numero,
                s("Nº de inscrição inválido. Deverá possuir a mesma base da inscrição matriz ou o campo "
                  "\"CNPJ do Ente Federativo\" preenchido com a inscrição da matriz"));
    }
  }
  if (StateIsEdit()) validarMudancaInscricao();
}

// The stored row of this code had another base, and rows below it still
// carry that old base: their inscriptions should follow.
void TCriticasHierarquia::validarMudancaInscricao() {
  const QString codigo = GetTexto(QStringLiteral("codigo"));
  const QString nova = GetTexto(QStringLiteral("numInscricao"));
  const QStringList gravada =
      lerRegistro(QStringLiteral("hierarquias"), QStringLiteral("t.numInscricao"),
                  QStringLiteral("trim(t.codigo) = :codigo"), {{QStringLiteral("codigo"), codigo}}, false);
  if (gravada.isEmpty() || gravada.front().isEmpty() || gravada.front().left(8) == nova.left(8)) return;
  if (existeRegistro(QStringLiteral("hierarquias"),
                     QStringLiteral("t.codigo like :prefixo and trim(t.codigo) <> :codigo and "
                                    "substr(t.numInscricao, 1, 8) = :base"),
                     {{QStringLiteral("prefixo"), codigo + QLatin1Char('%')},
                      {QStringLiteral("codigo"), codigo},
                      {QStringLiteral("base"), gravada.front().left(8)}},
                     false))
    AddAdvertencia(QStringLiteral("numInscricao"),
                   s("Houve mudança de inscrição, deve-se mudar as filiais também"));
}

void TCriticasHierarquia::validarResponsavel() {
  if (emBranco(QStringLiteral("idPessoa"))) return;
  const QStringList fones = lerRegistro(
      QStringLiteral("pessoas"), QStringLiteral("t.celular_DDD, t.celular_Numero, t.fone_DDD, t.fone_Numero"),
      QStringLiteral("t.id = :id"),
      {{QStringLiteral("id"), GetField(QStringLiteral("idPessoa")).AsLargeInt()}}, false);
  const QString celDDD = fones.value(0), celNumero = fones.value(1), foneDDD = fones.value(2),
                foneNumero = fones.value(3);
  const QString texto = s("Informe o telefone/celular do responsável com número e DDD completos");
  auto addMensagem = [&](const char* campo) {
    if (isESocial())
      AddErro(s(campo), texto);
    else
      AddAdvertencia(s(campo), texto);
  };
  auto conferir = [&](const QString& ddd, const QString& numero, const char* campoDDD,
                      const char* campoNumero) {
    if (ddd.isEmpty()) {
      addMensagem(campoDDD);
    } else if (numero.isEmpty()) {
      addMensagem(campoNumero);
    } else {
      if (ddd.length() < 2) addMensagem(campoDDD);
      if (numero.length() < 8) addMensagem(campoNumero);
    }
  };
  if (!celDDD.isEmpty() || !celNumero.isEmpty())
    conferir(celDDD, celNumero, "celular_ddd", "celular_numero");
  else
    conferir(foneDDD, foneNumero, "fone_ddd", "fone_numero");
}

void TCriticasHierarquia::validarSMT() {
  const QString smt = QStringLiteral("smt"), inicio = QStringLiteral("pcmso_dataInicial"),
                fim = QStringLiteral("pcmso_dataFinal");
  if (!livre(smt) || emBranco(smt) || !livre(inicio)) return;
  if (FieldExists(inicio) && IsEmpty(inicio, ccData))
    AddAdvertencia(inicio, s("Data inicial do PCMSO não informado"));
  if (GetTexto(QStringLiteral("pcmso_ativo")).toUpper() == u"N" && FieldExists(inicio) &&
      !IsEmpty(inicio, ccData) && FieldExists(fim) && IsEmpty(fim, ccData))
    AddErro(fim, s("Data final do PCMSO não informada, pois o mesmo não está mais ativo"));
}

void TCriticasHierarquia::validarDadosIsencao() {
  const QString ministerio = QStringLiteral("isencao_Ministerio"),
                classificacao = QStringLiteral("classificacaoTributaria"),
                certificado = QStringLiteral("isencao_Certificado"), emissao = QStringLiteral("isencao_Data"),
                vencimento = QStringLiteral("isencao_Vencimento");
  auto naLei = [&](const QString& v) {
    return valorExiste(v, [](rtl::TStringList& l) { putLeiMinisterioIsencao(l); });
  };
  auto naClassificacao = [&](const QString& v) {
    return valorExiste(v, [](rtl::TStringList& l) { putClassificacaoTributaria(l); });
  };
  auto dataValida = [&](const QString& campo) {
    return !FieldExists(campo) || core::ValidaData(textoData(GetField(campo)), true);
  };

  const bool comMinisterio = livre(ministerio) && !emBranco(ministerio);
  if (comMinisterio && !naLei(GetTexto(ministerio)))
    AddErro(ministerio, s("Código de isenção do ministério informado inválido"));
  const QString classe = GetTexto(classificacao);
  if (comMinisterio && livre(classificacao) && !classe.isEmpty() && naClassificacao(classe) &&
      classe != u"80") {
    if (livre(certificado) && emBranco(certificado))
      AddErro(certificado, s("Nº do certificado de isenção não informado"));
    if (livre(emissao) && emBranco(emissao, ccData))
      AddErro(emissao, s("Data de emissão do certificado de isenção não informada"));
    if (livre(vencimento) && emBranco(vencimento, ccData))
      AddErro(vencimento, s("Data de vencimento do certificado de isenção não informada"));
    if (limpo(emissao) && limpo(vencimento)) {
      const bool emissaoOk = dataValida(emissao), vencimentoOk = dataValida(vencimento);
      if (!emissaoOk) AddErro(emissao, s("Data de emissão do certificado não é válida"));
      if (!vencimentoOk) AddErro(vencimento, s("Data de vencimento do certificado não é válida"));
      if (emissaoOk && vencimentoOk && !emBranco(emissao, ccData) && !emBranco(vencimento, ccData) &&
          GetField(vencimento).AsDateTime() < GetField(emissao).AsDateTime())
        AddErro(vencimento,
                s("Data de vencimento do certificado não pode ser menor que a sua data de emissão"));
    }
  }

  const QString dataProtocolo = QStringLiteral("isencao_DataProtocolo"),
                numProtocolo = QStringLiteral("isencao_NumProtocolo"),
                dataDOU = QStringLiteral("isencao_DataDOU"), pagDOU = QStringLiteral("isencao_PagDOU");
  if (!IsCampoObrigatorio(dataProtocolo) && limpo(dataProtocolo) && FieldExists(dataProtocolo) &&
      !IsEmpty(dataProtocolo, ccData) && !dataValida(dataProtocolo))
    AddErro(dataProtocolo, s("Data de renovação do protocolo não é válida"));
  if (limpo(numProtocolo) && FieldExists(numProtocolo) && !emBranco(numProtocolo) &&
      GetTexto(numProtocolo).length() >= 41)
    AddErro(numProtocolo, s("Nº do protocolo de isenção inválido"));
  if (limpo(numProtocolo) && FieldExists(numProtocolo) && !emBranco(numProtocolo) &&
      GetTexto(numProtocolo).length() < 41) {
    if (limpo(dataProtocolo) && (emBranco(dataProtocolo, ccData) || !dataValida(dataProtocolo)))
      AddErro(dataProtocolo, s("Data da renovação do protocolo é obrigatória"));
    if (limpo(dataDOU) && (emBranco(dataDOU, ccData) || !dataValida(dataDOU)))
      AddErro(dataDOU, s("Data da publicação DOU (Diário Oficial da União) é obrigatória"));
    if (limpo(pagDOU) && emBranco(pagDOU))
      AddErro(pagDOU, s("Página de publicação no DOU (Diário Oficial da União) é obrigatória"));
  }
  if (limpo(classificacao) && classe == u"80" && limpo(ministerio)) {
    if (emBranco(ministerio))
      AddErro(ministerio, s("Ministério / Lei que concedeu o certificado de isenção não informado"));
    else if (!naLei(GetTexto(ministerio)))
      AddErro(ministerio, s("Ministério / Lei que concedeu o certificado de isenção informado inválido"));
  }
  const QString desoneracao = QStringLiteral("prevFaturamento"), simples = QStringLiteral("optanteSimples");
  if (FieldExists(desoneracao) && emBranco(desoneracao))
    AddErro(desoneracao, s("Indicativo de desoneração não informado"));
  if (FieldExists(simples) && emBranco(simples)) AddErro(simples, s("Optante pelo simples não informado"));
}

void TCriticasHierarquia::validarAtividade() {
  const QString tipo = QStringLiteral("tipoInscricao"), natureza = QStringLiteral("codNaturezaJuridica"),
                classificacao = QStringLiteral("classificacaoTributaria"),
                cooperativa = QStringLiteral("indCooperativa");
  const QString t = GetTexto(tipo);
  if (limpo(tipo) && t == u"1" && emBranco(natureza)) AddErro(natureza, s("Natureza jurídica é obrigatória"));
  if (limpo(classificacao) && emBranco(classificacao))
    AddErro(classificacao, s("Classificação tributária é obrigatória"));
  const QString classe = GetTexto(classificacao);
  if (limpo(natureza) && limpo(tipo) && limpo(classificacao) && t == u"1" && !emBranco(natureza) &&
      classe == u"85" && !GetTexto(natureza).startsWith(u'1'))
    AddErro(natureza,
            s("Código da natureza jurídica deve iniciar por \"1\" para classificação tributária \"85\""));

  // Both rules read the guards as they stood before either ran.
  if (limpo(tipo) && limpo(classificacao) && umDe(classe, {"21", "22"})) {
    if (t != u"3")
      AddAdvertencia(classificacao, s("Os códigos 21 e 22 são válidos apenas para tipo de inscrição CPF"));
    if (t == u"1")
      AddErro(classificacao, s("Classificação tributária não é válida para o tipo de inscrição"));
  } else if (limpo(tipo) && limpo(classificacao) && t == u"3" && !umDe(classe, {"21", "22"})) {
    AddErro(classificacao, s("Classificação tributária não é válida para o tipo de inscrição"));
  }

  if (t == u"1") {
    const QString indicador = GetTexto(cooperativa);
    const bool naLista =
        valorExiste(indicador, [](rtl::TStringList& l) { putIndCooperativa(l); }) && !emBranco(cooperativa);
    if (limpo(tipo) && emBranco(cooperativa)) {
      AddErro(cooperativa, s("Código da Cooperativa é obrigatória"));
    } else if (!emBranco(cooperativa) && !naLista) {
      AddErro(cooperativa, s("Código da cooperativa inválido"));
    } else if (naLista) {
      if (limpo(natureza) && GetTexto(natureza) == u"2143" && limpo(classificacao) &&
          !umDe(classe, {"06", "07", "99"}) && indicador != u"0")
        AddErro(cooperativa,
                s("Cooperativa só pode ser diferente de \"0\" se a natureza jurídica for \"2143\" e a "
                  "classificação tributária for \"06\", \"07\" ou \"99\""));
      if (limpo(cooperativa) && limpo(classificacao)) {
        const bool seisOuSete = umDe(classe, {"06", "07"});
        const bool zeroOuDois = umDe(indicador, {"0", "2"});
        if (seisOuSete && !zeroOuDois)
          AddErro(cooperativa, s("Cooperativa deve ser igual a \"0\" ou \"2\" para esta natureza jurídica e "
                                 "classificação tributária"));
        const QString invalida = s("Opção de cooperativa inválida para a classificação tributária informada");
        if (!umDe(classe, {"05", "06", "07", "99"}) && indicador != u"0") AddErro(cooperativa, invalida);
        if (seisOuSete && !zeroOuDois) AddErro(cooperativa, invalida);
      }
    }
  }

  const QString srep = QStringLiteral("codSREP");
  if (limpo(srep) && emBranco(srep))
    AddErro(srep, s("Tipo de sistema de controle de ponto eletrônico é obrigatório"));
  if (limpo(srep) &&
      !valorExiste(GetTexto(srep), [](rtl::TStringList& l) { putSistemaPontoEletronico(l, true); }))
    AddErro(srep, s("Código do tipo de sistema de controle de ponto eletrônico inválido"));

  const QString fase = QStringLiteral("faseamento");
  if (emBranco(fase))
    AddErro(fase, s("Fase de início do envio das informações ao eSocial não informada"));
  else if (limpo(fase) && !umDe(GetTexto(fase), {"0", "1", "2", "3", "4"}))
    AddErro(fase, s("Adesão ao eSocial/Reinf inválida"));

  const QString cert = QStringLiteral("cert"), senha = QStringLiteral("cert_senha");
  if (livre(cert) && !emBranco(cert)) {
    if (emBranco(senha)) AddErro(senha, s("Senha do certificado digital não informada"));
    if (GetTexto(QStringLiteral("cert_valido")) == u"0")
      AddErro(senha, s("Certificado digital informado mas não validado, por favor validar o certificado no "
                       "cadastro antes de salvar."));
  }
}

void TCriticasHierarquia::validarOrgaoPublico() {
  const QString siafi = QStringLiteral("codSIAFI");
  if (limpo(siafi) && emBranco(siafi)) AddErro(siafi, s("Código SIAFI não informado"), QStringLiteral("072"));
  if (limpo(siafi)) {
    bool ok = false;
    const double v = GetTexto(siafi).toDouble(&ok);
    if (!ok || v == 0) AddErro(siafi, s("Código SIAFI deve conter apenas números"));
  }
  struct Lista {
    const char* campo;
    void (*put)(rtl::TStringList&);
    const char* naoInformado;
    const char* invalido;
  };
  for (const Lista& l :
       {Lista{"tipoEsfera", PutEsferaHierarquia, "Tipo de esfera não informado", "Tipo de esfera inválido"},
        Lista{"tipoPoder", PutPoderHierarquia, "Tipo de Poder não informado", "Tipo de Poder inválido"},
        Lista{"tipoEntidade", PutEntidadeHierarquia, "Tipo de Entidade não informado",
              "Tipo de Entidade inválido"}}) {
    const QString campo = s(l.campo);
    if (!limpo(campo)) continue;
    if (emBranco(campo))
      AddErro(campo, s(l.naoInformado));
    else if (!valorExiste(GetTexto(campo), l.put))
      AddErro(campo, s(l.invalido));
  }
  const QString cnpj = QStringLiteral("cnpjentefederativo");
  const bool grupo1 = GetField(QStringLiteral("codNaturezaJuridica")).AsString().trimmed().startsWith(u'1');
  if (!grupo1 && (!FieldExists(cnpj) || !GetTexto(cnpj).isEmpty()))
    AddErro(cnpj, s("O CNPJ do Ente Federativo não deve ser informado"));
  if (grupo1 && emBranco(cnpj))
    AddErro(cnpj,
            s("Para a natureza jurídica do tipo Administração Pública (grupo 1), o CNPJ do Ente Federativo é "
              "obrigatório"));
  else if (grupo1 && !core::validarCNPJ(GetTexto(cnpj)))
    AddErro(cnpj, s("CNPJ do Ente Federativo inválido"));
  const QString poder = QStringLiteral("podersubteto");
  if (FieldExists(poder) && !emBranco(poder) && !valorExiste(GetTexto(poder), PutEntFederativoTipoPoder))
    AddErro(poder, s("Tipo de poder do Ente Federativo inválido"));
}

}  // namespace kelpo::ui
