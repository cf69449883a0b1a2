#include "core/update/DadosFixosFolha.h"

namespace kelpo::core::dadosfixos {

using namespace Qt::StringLiterals;

const TCargaPadrao& situacoes() {
  static const TCargaPadrao carga{
      .tabela = u"tabela_situacoes"_s,
      .colunas = {u"codigo"_s, u"descricao"_s, u"sistema"_s},
      .linhas = {{u"00"_s, u"Ativo"_s, u"1"_s},
                 {u"01"_s, u"Rescisão com justa causa"_s, u"1"_s},
                 {u"02"_s, u"Rescisão sem justa causa"_s, u"1"_s},
                 {u"03"_s, u"Afastado"_s, u"1"_s},
                 {u"04"_s, u"Licença"_s, u"1"_s},
                 {u"05"_s, u"Aposentado"_s, u"1"_s},
                 {u"06"_s, u"Falecido"_s, u"1"_s},
                 {u"07"_s, u"Transferido"_s, u"1"_s}},
  };
  return carga;
}

const TCargaPadrao& eventosBase() {
  static const TCargaPadrao carga = [] {
    TCargaPadrao c{
        .tabela = u"fp_eventos"_s,
        .colunas = {u"codigo"_s, u"nome"_s, u"tipo"_s, u"coeficiente"_s, u"referencia"_s, u"basePrevSocial"_s,
                    u"baseIRRF"_s, u"baseFGTS"_s, u"baseRAIS"_s, u"baseSalarioFamilia"_s,
                    u"imprimeReciboPag"_s, u"imprimeFolhaPag"_s},
    };
    const std::pair<QString, QString> eventos[] = {
        {u"DDNO"_s, u"Dedução de dependentes IR"_s}, {u"DESC"_s, u"Total de descontos"_s},
        {u"FGNO"_s, u"Fundo de Garantia"_s},         {u"IRNO"_s, u"Base de cálculo IR"_s},
        {u"PROV"_s, u"Total de proventos"_s},        {u"PSNO"_s, u"Base Previdência Social"_s},
        {u"RAIS"_s, u"Remuneração para RAIS"_s},     {u"TLIQ"_s, u"Total líquido"_s},
        {u"IRFE"_s, u"Base cálculo IR - Férias"_s},  {u"IR13"_s, u"Base cálculo IR - 13° Salário"_s},
        {u"PPNO"_s, u"Base Previdência Própria"_s},  {u"PP13"_s, u"B. Prev. Própria - 13° Salário"_s},
        {u"FGMU"_s, u"Multa Rescisória do FGTS"_s},  {u"FGMC"_s, u"Multa Resc. FGTS acordo/iterm."_s},
    };
    for (const auto& [codigo, nome] : eventos)
      c.linhas.push_back(
          {codigo, nome, u"B"_s, u"1"_s, u"V"_s, u"N"_s, u"N"_s, u"N"_s, u"N"_s, u"N"_s, u"1"_s, u"1"_s});
    return c;
  }();
  return carga;
}

const TCargaPadrao& textosDocumentos() {
  static const TCargaPadrao carga{
      .tabela = u"custom_textos"_s,
      .colunas = {u"modulo"_s, u"valor"_s},
      .linhas =
          {{u"reciboprolabore"_s, {}},
           {u"etiquetacontrato"_s, {}},
           {u"contracheque"_s, {}},
           {u"reciboautonomos"_s, {}},
           {u"etiquetaadmissao1"_s, {}},
           {u"etiquetaadmissao2"_s, {}},
           {u"etiquetaaltsalario"_s, {}},
           {u"etiquetaanotferias"_s, {}},
           {u"etiquetacontr2007"_s, {}},
           {u"etiquetacontrexp"_s, {}},
           {u"msgavisoferias"_s,
            u"A remuneração correspondente às férias e, se for o caso, ao abono pecuniário "
            u"e ao adiantamento da Gratificação de Natal, encontra-se no caixa"
            u" e poderá ser recebida em <ferias_planejamento.datareciboferias>."
            u" Favor apresentar a sua Carteira de Trabalho e Previdência Social"
            u" ao departamento de Pessoal para as anotações necessárias."_s},
           {u"autorizacaodeposito"_s,
            u"Pela presente, autorizo V Sas. a creditarem todos meus vencimentos mensais em uma conta "
            u"bancária relacionada abaixo, no qual sou titular. E firmo não possuir dependências financeiras."_s},
           {u"reciboemprestimo"_s,
            u"Recebi de(a) <hierarquia.nome> o adiantamento no valor de <valor> (<valorPorExtenso>) e "
            u"autorizo descontá-lo de meus vencimentos em <numParcelas> parcela(s) de <valorParcela> "
            u"(<valorParcelaPorExtenso>)."_s}},
      .modo = TModoCarga::chavesAusentes,
  };
  return carga;
}

const TCargaPadrao& contratos() {
  static const TCargaPadrao carga{
      .tabela = u"tabela_contratosTrabalho"_s,
      .colunas = {u"codigo"_s, u"nome"_s, u"tipoContrato"_s, u"status"_s, u"cabecalho"_s, u"rodape"_s},
      .linhas =
          {{u"00"_s, u"CONTRATO DE EXPERIENCIA"_s, u"E"_s, u"A"_s,
            u"Entre a empresa <hierarquia.codigo> - <hierarquia.nome> inscrita no Cadastro de Pessoa "
            u"Jurídica "
            u"(<hierarquia.tipo_inscricao>) nº <hierarquia.num_inscricao>, com sede em "
            u"<hierarquia.endereco_cidade>, na <hierarquia.endereco_rua>, nº <hierarquia.endereco_numero> "
            u"doravante designada EMPREGADORA e <colaborador.nome> portador da Carteira de Trabalho e "
            u"Previdência "
            u"Social nº <colaborador.CTPS> a seguir designado EMPREGADO, é celebrado o presente CONTRATO DE "
            u"EXPERIÊNCIA, de acordo com as condições a seguir especificadas:"_s,
            u"Por mutuo acordo entre as partes, o presente Contrato de Experiência que deveria vencer no dia "
            u"<colaborador.contrato_dataFinal>, fica prorrogado até o dia "
            u"<colaborador.contrato_dataFinalProrrogacao>."_s},
           {u"01"_s,
            u"CONTRATO DE TRABALHO TEMPORARIO"_s,
            u"T"_s,
            u"A"_s,
            u"Entre o(a) Sr.(a) <colaborador.nome>, portador(a) da Carteira de Trabalho e Previdência Social "
            u"nº "
            u"<colaborador.CTPS>, residente à <colaborador.endereco_rua>, nº <colaborador.endereco_numero>, "
            u"bairro "
            u"<colaborador.endereco_bairro>, <colaborador.endereco_cidade> - <colaborador.endereco_uf>, CEP "
            u"<colaborador.endereco_cep>, doravante designado(a) TRABALHADOR(a) TEMPORÁRIO, e a "
            u"<hierarquia.nome>, inscrita no <hierarquia.tipo_inscricao> do Ministério da Fazenda sob o nº "
            u"<hierarquia.num_inscricao>, com escritório à <hierarquia.endereco_rua>, nº "
            u"<hierarquia.endereco_numero>, bairro <hierarquia.endereco_bairro>, "
            u"<hierarquia.endereco_cidade> - "
            u"<hierarquia.endereco_uf>, neste ato representada por seu diretor, estabelecem as condições "
            u"abaixo "
            u"para prestação de serviços temporários juntos Empresa-Cliente desta última. "_s,
            {}}},
  };
  return carga;
}

const TCargaPadrao& clausulasContratos() {
  static const TCargaPadrao carga{
      .tabela = u"tabela_contratos_clausulas"_s,
      .colunas = {u"codContrato"_s, u"numero"_s, u"texto"_s},
      .linhas = {
          {u"00"_s, u"1"_s,
           u"O EMPREGADO exercerá o cargo de <cargo.nome> mediante a remuneração de "
           u"<colaborador.remuneracao> "
           u"(<colaborador.remuneracao_extenso>) por mês."_s},
          {u"00"_s, u"2"_s,
           u"O local de trabalho situa-se em <departamento.endereco_cidade> - <departamento.endereco_uf> no "
           u"departamento ou seção de <departamento.nome>"_s},
          {u"00"_s, u"3"_s,
           u"Fica ajustado nos termos do parágrafo primeiro do artigo 469 da Consolidação das Leis do "
           u"Trabalho que "
           u"a EMPREGADORA poderá, a qualquer tempo transferir o EMPREGADO para quaisquer outras localidades "
           u"do "
           u"País."_s},
          {u"00"_s, u"4"_s,
           u"O horário de trabalho do EMPREGADO será de: <colaborador.horario_trabalho_inicial> às "
           u"<colaborador.horario_trabalho_final> com intervalo de "
           u"<colaborador.horario_trabalho_intervalo_inicial> "
           u"às <colaborador.horario_trabalho_intervalo_final> complemento "
           u"<colaborador.horario_trabalho_complemento>, podendo a EMPREGADORA alterá-lo de acordo com as "
           u"necessidades do serviço. "_s},
          {u"00"_s, u"5"_s,
           u"Em caso de dano causado pelo EMPREGADO, fica a EMPREGADORA autorizada a efetuar o desconto da "
           u"importância correspondente ao prejuízo, com fundamento no parágrafo 1º do artigo 462 da "
           u"Consolidação "
           u"das Leis do Trabalho, uma vez que essa possibilidade fica expressamente prevista em Contrato."_s},
          {u"00"_s, u"6"_s,
           u"O prazo deste contrato é de <colaborador.contrato_prazo> "
           u"(<colaborador.contrato_prazo_extenso>), com "
           u"início em <colaborador.contrato_dataInicial> e término em <colaborador.contrato_dataFinal>. "
           u"Podendo "
           u"ser renovado automaticamente por mais <colaborador.contrato_diasProrrogacao> "
           u"(<colaborador.contrato_diasProrrogacao_extenso>) dias."_s},
          {u"00"_s, u"7"_s,
           u"Permanecendo o EMPREGADO a serviço da EMPREGADORA após o término da experiência, continuarão em "
           u"plena "
           u"vigência as cláusulas constantes deste Contrato."_s},
          {u"00"_s, u"8"_s,
           u"Em caso de rescisão do presente contrato antes do prazo, fica o rescindente obrigado a pagar "
           u"50% dos "
           u"salários devidos até o final do período contratado para outra parte nos termos do artigo 479 da "
           u"CLT."_s},
          {u"00"_s, u"9"_s,
           u"Na hipótese deste ajuste transformar-se em contrato por prazo indeterminado, continuarão em "
           u"plena "
           u"vigência as cláusulas de 1 a 7 para ambas as partes contratantes."_s},
          {u"01"_s, u"1"_s,
           u"<hierarquia.nome>, dispôe-se a indicar ao TRABALHADOR(a) TEMPORÁRIO apenas Empresas sediadas "
           u"nesta "
           u"cidade, junto as quais pode esta última prestar seus serviços no cargo de <cargo.nome> para "
           u"atender as "
           u"necessidades da Empresa indicada, ou acréscimo extraordinário de serviços."_s},
          {u"01"_s, u"2"_s,
           u"Os serviços em causa quando aceitos pelo TRABALHADOR(a) TEMPORÁRIO serão executados de acordo "
           u"com as "
           u"instruções da <hierarquia.nome>, sua empresa cliente."_s},
          {u"01"_s, u"3"_s,
           u"Ficam assegurados ao TRABALHADOR(a) TEMPORÁRIO de acordo com a lei nº 6.019 de 03 de janeiro de "
           u"1974 "
           u"os seguintes direitos:"
           u"\r  A) Remuneração equivalente à percebida pelos empregados da mesma categoria da empresa "
           u"cliente, "
           u"garantido o salário mínimo;"
           u"\r  B) Jornada de <colaborador.carga_horaria_mensal> horas mensais, com horas extraordinárias "
           u"não "
           u"excedentes de <colaborador.contrato_horas_excedentes> horas, remuneradas com acréscimo de "
           u"<colaborador.contrato_porcentagem_acrescimo>%;"
           u"\r  C) Férias proporcionais;"
           u"\r  D) Repouso semanal remunerado;"
           u"\r  E) Adicional por trabalho noturno;"
           u"\r  F) Indenização de 1/12 por mês de serviço em caso de dispensa sem justa causa ou término "
           u"normal "
           u"do contrato;"
           u"\r  G) Seguro contra acidente do trabalho;"
           u"\r  H) Proteção previdenciária;"
           u"\r  I) Registro na Carteira de Trabalho e Previdência Social da condição de trabalhador temporário."_s},
          {u"01"_s, u"4"_s,
           u"A contra prestação deste serviço será pago pela <hierarquia.nome> no valor de R$ "
           u"<colaborador.remuneracao> (<colaborador.remuneracao_extenso>) por mês."_s},
          {u"01"_s, u"5"_s,
           u"O trabalhador(a) Temporário é inteiramente livre para aceitar ou recusar, qualquer indição "
           u"feita pela, "
           u"seja a que pretexto for, podendo igualmente a seu critério, prestar ao mesmo tempo serviços a "
           u"terceiros."_s},
          {u"01"_s, u"6"_s,
           u"Após a prestação de serviços, o TRABALHADOR(a) TEMPORÁRIO, poderá a seu critério celebrar "
           u"contrato "
           u"com a própria Empresa Cliente designada, ou com terceiros."_s},
          {u"01"_s, u"7"_s,
           u"Para efeito de desconto para Imposto de Renda na Fonte o trabalhador(a) Temporário declara como "
           u"dependentes: <colaborador.total_dependentes>, conforme documentos anexo."_s},
          {u"01"_s, u"8"_s,
           u"A duração máxima do presente contrato será <colaborador.contrato_prazo> "
           u"(<colaborador.contrato_prazo_extenso>) dias."_s},
          {u"01"_s, u"9"_s,
           u"São Motivos que ensejam a rescisão do contrato de trabalho com justa os previstos nos artigos "
           u"482 e "
           u"483 da C.L.T. decorrentes entre TRABALHADOR(a) e a empresa-cliente de trabalho Temporário."_s},
          {u"01"_s, u"10"_s,
           u"O presente contrato de <colaborador.contrato_prazo> (<colaborador.contrato_prazo_extenso>) "
           u"dias, com "
           u"início em <colaborador.contrato_dataInicial> e término previsto para "
           u"<colaborador.contrato_dataFinal> "
           u"entretanto o respectivo não poderá exceder de <colaborador.contrato_prazo> "
           u"(<colaborador.contrato_prazo_extenso>) dias corridos, salvo autorização do órgão local do "
           u"Ministério "
           u"do Trabalho, conforme instruções do Departamento Nacional de mão-de-obra."_s},
      }};
  return carga;
}

const TCargaPadrao& grausEscolaridade() {
  static const TCargaPadrao carga{
      .tabela = u"tabela_grauescolaridades"_s,
      .colunas = {u"codCaged"_s, u"nome"_s, u"ordem"_s},
      .linhas = {{u"10"_s, u"Analfabeto"_s, u"1"_s},
                 {u"20"_s, u"Primário incompleto"_s, u"2"_s},
                 {u"25"_s, u"Primário completo"_s, u"3"_s},
                 {u"30"_s, u"Primeiro grau incompleto"_s, u"4"_s},
                 {u"35"_s, u"Primeiro grau completo"_s, u"5"_s},
                 {u"40"_s, u"Segundo grau incompleto"_s, u"6"_s},
                 {u"45"_s, u"Segundo grau completo"_s, u"7"_s},
                 {u"50"_s, u"Superior incompleto"_s, u"8"_s},
                 {u"55"_s, u"Superior completo"_s, u"9"_s},
                 {u"65"_s, u"Mestrado completo"_s, u"10"_s},
                 {u"75"_s, u"Doutorado completo"_s, u"11"_s}},
  };
  return carga;
}

}  // namespace kelpo::core::dadosfixos
